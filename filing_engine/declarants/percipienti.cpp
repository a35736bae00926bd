#include "filing_engine/declarants/percipienti.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/codici_atele.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr const char* PERCORSO_ATELE = "/usr/lav/base/atele";
constexpr const char* NOME_TERZI = "terzi";
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LUNGHEZZA_MTELE = 2048;
constexpr int LAYOUT_ATELE = 3;
constexpr int LAYOUT_MTELE = 4;

// The payment record of the tax archives (qterzi / terzi), as far as the payees read it.
namespace pagamento {
constexpr int CHIAVE_NOMINATIVO = 0;  // 16 characters, part of the name archive's key
constexpr int PERCIPIENTE = 16;       // 16 characters
constexpr int STATO = 32;             // '0' for a live payment
constexpr int PROGRESSIVO = 34;
constexpr int DATA_REGISTRAZIONE = 45;
constexpr int MESE = 99;
constexpr int INIZIO_PERIODO = 136;
constexpr int AZIENDA = 143;
constexpr int ANNO = 145;
constexpr int FINE_PERIODO = 162;
constexpr int DICHIARANTE = 185;  // 16 characters
constexpr int CIFRA_TIPO = 250;
constexpr int LETTERA_TIPO_A = 252;
constexpr int LETTERA_TIPO_B = 258;
constexpr int CODICE_TRIBUTO = 276;
constexpr int CODICE_RAPPORTO = 280;
constexpr int CODICE_TRE_CIFRE = 282;
constexpr int IMPORTO = 316;
constexpr int TIPO_RAPPORTO = 568;   // 2 characters (cin)
constexpr int SECONDO_CODICE = 570;  // 2 characters (cin)
constexpr int CODICE_QUATTRO = 588;  // 4 characters (cin, from 2007)
}  // namespace pagamento

// The payee name record (qcom / qd) and its key 1.
namespace nominativo {
constexpr int TIPO = 0;
constexpr int PERCIPIENTE = 20;
constexpr int AZIENDA = 282;
constexpr int ANNO = 284;
constexpr int CHIAVE_PAGAMENTO = 360;
constexpr int COGNOME = 36;  // 40 characters
constexpr int NOME = 77;     // 20 characters
constexpr int LUNGHEZZA_MINIMA = 376;
}  // namespace nominativo

// The payee buffer handed to the master-data update: the last payment of the group, then the
// payee's names.
constexpr int LUNGHEZZA_BUFFER_PERCIPIENTE = 2048;
constexpr int BUFFER_COGNOME = 1060;  // 40 characters
constexpr int BUFFER_NOME = 1101;     // 20 characters

// The payee registry: its declarant code.
constexpr int ANAGRAFICA_DICHIARANTE = 3;

// The "PC" record fields that only the payees fill.
constexpr int INDICATORI_1[] = {86, 87, 88, 89};
constexpr int INDICATORI_2[] = {217, 218, 219, 220};

// lavditte: the 2 bytes that become the sender code of the company record.
constexpr int LAVDITTE_CODICE_MITTENTE = 293;

bool vuoto(const char* testo, int lunghezza) {
    return std::all_of(testo, testo + lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

int intero(const char* r, int offset) {
    return isam::ldint(r + offset);
}

long data(const char* r, int offset) {
    return isam::ldlong(r + offset);
}

std::string percorsoTerzi() {
    return env::KalGetEnv32("HOME") + "/" + NOME_TERZI;
}

// The key of the temporary archive: payee, month, code at 276 and the relation (the type at 568
// in cin, the code at 280 in red7). Duplicates keep the payments of a group apart.
isam::DescrizioneChiave chiaveTerzi(int insieme) {
    isam::DescrizioneChiave d{};
    d.flag = isam::CHIAVE_DUPLICATI;
    d.numeroParti = 4;
    d.parti[0] = {isam::PARTE_CARATTERI, pagamento::PERCIPIENTE, 16};
    d.parti[1] = {isam::PARTE_INTERO, pagamento::MESE, 2};
    d.parti[2] = {isam::PARTE_INTERO, pagamento::CODICE_TRIBUTO, 2};
    d.parti[3] = insieme == ARCHIVI_CIN
                     ? isam::ParteChiave{isam::PARTE_CARATTERI, pagamento::TIPO_RAPPORTO, 2}
                     : isam::ParteChiave{isam::PARTE_INTERO, pagamento::CODICE_RAPPORTO, 2};
    return d;
}

bool codiceRapportoAmmesso(int codice) {
    switch (codice) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 27:
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

// Whether a payment of the scan belongs to the declaration of the month; in cin a blank relation
// type is derived and stored into the payment.
bool pagamentoQualificato(int insieme, char* p, const char* dichiarante, int mese) {
    using namespace pagamento;
    const bool cin = insieme == ARCHIVI_CIN;
    if (std::memcmp(p + DICHIARANTE, dichiarante, 16) != 0 || p[STATO] != '0') return false;
    if (intero(p, MESE) != mese) return false;
    if (core::Dec::carica(p + IMPORTO, 7).zero()) return false;
    if (cin && intero(p, CODICE_TRIBUTO) == 0) return false;
    if (data(p, DATA_REGISTRAZIONE) == 0) return false;
    const char a = p[LETTERA_TIPO_A], b = p[LETTERA_TIPO_B], cifra = p[CIFRA_TIPO];
    if (b != 'P' && a != 'M' && a != 'C') return false;
    if (b == 'P' && !(cifra == '1' || cifra == '2' || cifra == '4' || (cin && cifra == '5')))
        return false;
    if (b == 'L' && cifra != '3') return false;
    const bool perRapporto = a == 'C' || codiceRapportoAmmesso(intero(p, CODICE_RAPPORTO));
    if (!cin) return perRapporto;
    if (!vuoto(p + TIPO_RAPPORTO, 2)) return true;
    if (!perRapporto) return false;
    fnCodiceTipoRapportoPercipiente(intero(p, CODICE_RAPPORTO), p + TIPO_RAPPORTO, a);
    return true;
}

// Deletes the company's payee records of the month that `scelto` accepts.
template <typename Scelta>
int cancellaPercipientiMese(const char* parametri, Scelta scelto) {
    using namespace pds::atele;
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_ATELE)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    r[AT_TIPO.offset] = 'A';
    isam::stint(anno, r + AT_ANNO.offset);
    isam::stint(mese, r + AT_MESE.offset);
    isam::stint(azienda, r + AT_DITTA.offset);
    std::fill_n(r + AT_POSIZIONE.offset, AT_POSIZIONE.lunghezza, ' ');
    for (int rc = a.leggiDaChiave(record); rc == 0;) {
        if (r[AT_TIPO.offset] != 'A' || intero(r, AT_ANNO.offset) != anno ||
            intero(r, AT_MESE.offset) != mese || intero(r, AT_DITTA.offset) != azienda)
            break;
        if (!scelto(r)) {
            rc = a.leggiSuccessivo(record);
            continue;
        }
        if (a.cancella(record) != 0) {
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(),
                                 PERCORSO_ATELE);
            return 1;
        }
        rc = a.leggiDaChiave(record);
    }
    return 0;
}

// The group under construction: the exact sum of its amounts, so that the whole-euro figure of
// the record is the rounding of the true total and not of rounded partial sums.
struct Gruppo {
    core::Dec somma;
};

// The payee's names from the name archive (blank when it is missing or lacks the payee) into the
// payee buffer.
void leggiNominativo(int fdNominativi, const char* p, char* bufferPercipiente) {
    std::fill_n(bufferPercipiente + BUFFER_COGNOME, 40, ' ');
    std::fill_n(bufferPercipiente + BUFFER_NOME, 20, ' ');
    if (fdNominativi < 0) return;
    std::vector<char> n(static_cast<std::size_t>(
                            std::max(isam::GetRecSize(fdNominativi), nominativo::LUNGHEZZA_MINIMA)),
                        '\0');
    n[nominativo::TIPO] = '0';
    std::memcpy(n.data() + nominativo::PERCIPIENTE, p + pagamento::PERCIPIENTE, 16);
    std::memcpy(n.data() + nominativo::AZIENDA, p + pagamento::AZIENDA, 2);
    std::memcpy(n.data() + nominativo::ANNO, p + pagamento::ANNO, 2);
    std::memcpy(n.data() + nominativo::CHIAVE_PAGAMENTO, p + pagamento::CHIAVE_NOMINATIVO, 16);
    if (isam::isamkey(fdNominativi, 1) < 0 || isam::isamrk(fdNominativi, n.data(), 0) != 0) return;
    std::memcpy(bufferPercipiente + BUFFER_COGNOME, n.data() + nominativo::COGNOME, 40);
    std::memcpy(bufferPercipiente + BUFFER_NOME, n.data() + nominativo::NOME, 20);
}

// Completes the "PC" record from the last payment of its group and writes it; false when the
// write fails (shown).
bool scriviRecordPercipiente(int insieme, int fdMtele, int fdNominativi, char* r,
                             char* bufferPercipiente, int progressivo, const Gruppo& gruppo) {
    using namespace pds::mtele;
    const char* p = bufferPercipiente;
    const bool cin = insieme == ARCHIVI_CIN;
    std::memcpy(r + MT_TIPO.offset, "PC", 2);
    std::memcpy(r + MT_MESE.offset, p + pagamento::MESE, 2);
    std::memcpy(r + MT_ANNO.offset, p + pagamento::ANNO, 2);
    std::fill_n(r + MT_POSIZIONE.offset, MT_POSIZIONE.lunghezza, ' ');
    std::memcpy(r + MT_LAVORATORE.offset, p + pagamento::PERCIPIENTE, 16);
    isam::stint(progressivo, r + MT_PROGRESSIVO.offset);
    leggiNominativo(fdNominativi, p, bufferPercipiente);
    std::memcpy(r + MT_COGNOME.offset, bufferPercipiente + BUFFER_COGNOME, MT_COGNOME.lunghezza);
    std::memcpy(r + MT_NOME.offset, bufferPercipiente + BUFFER_NOME, MT_NOME.lunghezza);

    char testo[8];
    base::cfload(testo, p, pagamento::CODICE_TRIBUTO, 2, base::TIPO_INTERO, 4, 0);
    std::memcpy(r + MT_ALIQUOTA_COLLABORATORE.offset, testo, 4);
    std::fill_n(r + MT_CONTRATTO_COLLABORATORE.offset, 3, ' ');
    if (intero(p, pagamento::CODICE_TRE_CIFRE) != 0) {
        // A three-digit code: a shorter number is written with leading zeros.
        base::cfload(testo, p, pagamento::CODICE_TRE_CIFRE, 2, base::TIPO_INTERO, 3, 0);
        std::replace(testo, testo + 3, ' ', '0');
        std::memcpy(r + MT_CONTRATTO_COLLABORATORE.offset, testo, 3);
    }
    if (cin) {
        std::memcpy(r + MT_TIPO_RAPPORTO.offset, p + pagamento::TIPO_RAPPORTO, 2);
        std::memcpy(r + MT_ATTIVITA.offset, p + pagamento::SECONDO_CODICE, 2);
    } else {
        fnCodiceTipoRapportoPercipiente(intero(p, pagamento::CODICE_RAPPORTO),
                                        r + MT_TIPO_RAPPORTO.offset, p[pagamento::LETTERA_TIPO_A]);
        std::fill_n(r + MT_ATTIVITA.offset, 2, ' ');
    }
    gruppo.somma.salva(r + MT_IMPONIBILE_COLLABORATORE.offset, 7);
    base::KalArrot(r + MT_IMPONIBILE_COLLABORATORE.offset, 1, 0, 7, 2, base::ARROTONDA_VICINO);
    for (int o : INDICATORI_1)
        r[o] = 'S';
    for (int o : INDICATORI_2)
        r[o] = 'S';
    return fnScriviRecord(fdMtele, r, "mtele") == 0;
}

}  // namespace

PercorsiPercipienti percorsiPercipienti(int insieme) {
    if (insieme == ARCHIVI_CIN) return {"/usr/cin/anacin", "/usr/cin/qterzi", "/usr/cin/qcom"};
    return {"/usr/red7/anag7", "/usr/red7/terzi", "/usr/red7/qd"};
}

int fnEsisteArchivioPercipientiCin() {
    const std::string percorso = env::KalGetEnv32("PathARC") + "/cin/anacin.dat";
    return base::Exists(percorso.c_str()) > 0 ? 1 : 0;
}

void sbAggiungiChiaveAtele() {
    const int fd = isam::isamoo(PERCORSO_ATELE, 'u', 'x');
    if (fd < 0) return;
    int16_t numero = 0;
    if (isam::ais_indexinfo(fd, &numero, 0) == 0 && numero < 2) {
        isam::DescrizioneChiave d{};
        d.flag = isam::CHIAVE_DUPLICATI;
        d.numeroParti = 4;
        d.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
        d.parti[1] = {isam::PARTE_INTERO, 1, 2};
        d.parti[2] = {isam::PARTE_INTERO, 5, 2};
        d.parti[3] = {isam::PARTE_INTERO, 3, 2};
        if (isam::ais_addindex(fd, &d) != 0) base::errdisp(2, "aggiunta chiave FILE ATELE");
    }
    isam::isamcl(fd);
}

int fnCreaArchivioTerzi(int insieme) {
    sbCancellaArchivioTerzi();
    const std::string percorso = percorsoTerzi();
    const isam::DescrizioneChiave chiave = chiaveTerzi(insieme);
    if (isam::ais_build(percorso.c_str(), LUNGHEZZA_PAGAMENTO, 0, &chiave, 1, 3) < 0) {
        base::errdisp(2, "Creazione File Temporaneo terzitmp");
        return -1;
    }
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) base::errdisp(2, "Creazione File Temporaneo terzitmp");
    return fd;
}

void sbCancellaArchivioTerzi() {
    isam::rilasciaArchivio(percorsoTerzi().c_str());
    sbCancellaArchivioTemp(NOME_TERZI);
}

int fnCancellaRecordAteleRed7(const char* parametri) {
    using namespace pds::atele;
    return cancellaPercipientiMese(parametri, [](const char* r) {
        return r[AT_CATEGORIA.offset] == 'C' && r[AT_EMENS.offset] == 'S';
    });
}

void fnCodiceTipoRapportoPercipiente(int codiceRapporto, char* campo, char letteraTipoA) {
    const char* codice = "  ";
    if (letteraTipoA == 'C') {
        codice = "13";
    } else {
        switch (codiceRapporto) {
            case 1:
                codice = "01";
                break;
            case 3:
                codice = "02";
                break;
            case 4:
                codice = "03";
                break;
            case 27:
                codice = "04";
                break;
            case 5:
                codice = "05";
                break;
            case 28:
                codice = "07";
                break;
            case 29:
                codice = "09";
                break;
            default:
                break;
        }
    }
    std::memcpy(campo, codice, 2);
}

int fnCopiaPagamentiPercipienti(int insieme, int fdTerzi, int fdAnagrafica, int fdPagamenti,
                                int azienda, const char* parametri) {
    using namespace pagamento;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    std::vector<char> anagrafica(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fdAnagrafica), 64)), '\0');
    anagrafica[0] = 'A';
    isam::stint(azienda, anagrafica.data() + 1);
    if (isam::isamrk(fdAnagrafica, anagrafica.data(), 0) != 0) return 0;
    const char* dichiarante = anagrafica.data() + ANAGRAFICA_DICHIARANTE;

    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fdPagamenti), LUNGHEZZA_PAGAMENTO)),
        '\0');
    char* p = buffer.data();
    isam::stint(azienda, p + AZIENDA);
    isam::stint(anno, p + ANNO);
    std::memcpy(p + DICHIARANTE, dichiarante, 16);
    std::fill_n(p + PERCIPIENTE, 16, ' ');
    p[STATO] = '0';
    isam::stint(0, p + PROGRESSIVO);
    int copiati = 0;
    for (int rc = isam::isamrg(fdPagamenti, p, 0); rc == 0; rc = isam::isamrn(fdPagamenti, p, 0)) {
        if (intero(p, AZIENDA) != azienda || intero(p, ANNO) != anno) break;
        if (!pagamentoQualificato(insieme, p, dichiarante, mese)) continue;
        if (isam::isamwa(fdTerzi, p) != 0) {
            base::errdisp(99, "Errore nella registrazione sul file temporaneo");
            continue;
        }
        ++copiati;
    }
    return copiati;
}

void fnCercaCodicePrecedenteAtele(const char* parametri, char* recordAtele, int larghezza) {
    using namespace pds::atele;
    isam::ArchivioAperto a(PERCORSO_ATELE, 'r', 'm');
    if (!a || a.selezionaChiave(1) != 0) return;
    std::vector<char> buffer(
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_ATELE)), '\0');
    char* r = buffer.data();
    const std::span<char> record(r, static_cast<std::size_t>(a.lunghezzaRecord()));
    const int anno = annoParametri(parametri), azienda = aziendaParametri(parametri);
    r[AT_TIPO.offset] = 'A';
    isam::stint(anno, r + AT_ANNO.offset);
    isam::stint(azienda, r + AT_DITTA.offset);
    isam::stint(13, r + AT_MESE.offset);
    int rc = a.leggiDaChiave(record);
    rc = rc == 0 ? a.leggiPrecedente(record) : a.leggiUltimo(record);
    for (; rc == 0; rc = a.leggiPrecedente(record)) {
        if (r[AT_TIPO.offset] != 'A' || intero(r, AT_ANNO.offset) != anno ||
            intero(r, AT_DITTA.offset) != azienda)
            return;
        if (!vuoto(r + AT_CODICE_ANAGRAFICO_2.offset, larghezza)) {
            std::memcpy(recordAtele + AT_CODICE_ANAGRAFICO_2.offset,
                        r + AT_CODICE_ANAGRAFICO_2.offset, static_cast<std::size_t>(larghezza));
            return;
        }
    }
}

int fnScriviAtelePercipienti(int insieme, const char* parametri) {
    using namespace pds::atele;
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto a(PERCORSO_ATELE, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELE);
        return 1;
    }
    std::vector<char> ditta(pds::MAX_LUNGHEZZA_RECORD, '\0');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    const std::size_t lunghezza =
        static_cast<std::size_t>(std::max(a.lunghezzaRecord(), LUNGHEZZA_ATELE));
    std::vector<char> buffer(lunghezza, '\0');
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_ATELE, LAYOUT_ATELE) != 0) return 1;
    r[AT_TIPO.offset] = 'A';
    isam::stint(annoParametri(parametri), r + AT_ANNO.offset);
    isam::stint(meseParametri(parametri), r + AT_MESE.offset);
    isam::stint(azienda, r + AT_DITTA.offset);
    // The main key ends with the record kind: the stored payee record is found only with it.
    r[AT_CATEGORIA.offset] = 'C';
    std::vector<char> esistente(buffer);
    if (a.leggiEsatto(
            std::span<char>(esistente.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) == 0)
        buffer = esistente;
    r = buffer.data();
    r[AT_CATEGORIA.offset] = 'C';
    r[AT_EMENS.offset] = 'S';

    const bool cin = insieme == ARCHIVI_CIN;
    const int larghezza = cin ? 6 : 5;
    if (cin) {
        fnCodiciAnagraficaUnica(parametri, r);
    } else {
        // Only the registry code at 105 comes from the unified master data in red7.
        char conservato[6];
        std::memcpy(conservato, r + AT_CODICE_ANAGRAFICO_2.offset, 6);
        fnCodiciAnagraficaUnica(parametri, r);
        std::memcpy(r + AT_CODICE_ANAGRAFICO_2.offset, conservato, 6);
    }
    if (vuoto(r + AT_CODICE_ANAGRAFICO_2.offset, larghezza))
        fnCercaCodicePrecedenteAtele(parametri, r, larghezza);
    std::memcpy(r + AT_CODICE_MITTENTE.offset, ditta.data() + LAVDITTE_CODICE_MITTENTE, 2);
    return fnScriviRecord(a.handle(), r, PERCORSO_ATELE) == 0 ? 0 : 1;
}

void sbCostruisciMtelePercipienti(int insieme, int fdTerzi, const char* parametri) {
    using namespace pagamento;
    using namespace pds::mtele;
    const bool cin = insieme == ARCHIVI_CIN;
    isam::ArchivioAperto mtele(percorsoArchivioLav(aziendaParametri(parametri), "mtele"), 'u', 'm');
    if (!mtele) return;
    // The payee buffer: its first 1,024 bytes hold the previous payment, that is the last one of
    // the group when the group's record is written.
    std::vector<char> percipiente(LUNGHEZZA_BUFFER_PERCIPIENTE, '\0');
    char* precedente = percipiente.data();
    std::vector<char> lettura(LUNGHEZZA_PAGAMENTO, '\0');
    char* p = lettura.data();
    std::fill_n(p + PERCIPIENTE, 16, ' ');
    std::fill_n(p + TIPO_RAPPORTO, 2, ' ');
    if (isam::isamrg(fdTerzi, p, 0) != 0) return;

    std::vector<char> record(
        static_cast<std::size_t>(std::max(mtele.lunghezzaRecord(), LUNGHEZZA_MTELE)), '\0');
    char* r = record.data();
    const auto azzera = [&] {
        return labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_MTELE, LAYOUT_MTELE) == 0;
    };
    if (!azzera()) return;

    // The payee names are looked up once per record; the archive stays open for the build.
    const int fdNominativi = isam::isamoo(percorsiPercipienti(insieme).nominativi, 'r', 'm');
    struct ChiudiNominativi {
        int fd;
        ~ChiudiNominativi() {
            if (fd >= 0) isam::isamcl(fd);
        }
    } chiudi{fdNominativi};

    std::memcpy(precedente, p, LUNGHEZZA_PAGAMENTO);
    int progressivo = 0;
    Gruppo gruppo;
    bool inizioGruppo = true;
    for (int rc = 0; rc == 0; rc = isam::isamrn(fdTerzi, p, 0)) {
        const bool nuovoPercipiente = std::memcmp(p + PERCIPIENTE, precedente + PERCIPIENTE, 16);
        const bool nuovoGruppo =
            !nuovoPercipiente &&
            (intero(p, MESE) != intero(precedente, MESE) ||
             intero(p, CODICE_TRIBUTO) != intero(precedente, CODICE_TRIBUTO) ||
             (cin ? std::memcmp(p + TIPO_RAPPORTO, precedente + TIPO_RAPPORTO, 2) != 0
                  : intero(p, CODICE_RAPPORTO) != intero(precedente, CODICE_RAPPORTO)));
        if (nuovoPercipiente || nuovoGruppo) {
            if (!scriviRecordPercipiente(insieme, mtele.handle(), fdNominativi, r, precedente,
                                         ++progressivo, gruppo))
                return;
            if (!azzera()) return;
            if (nuovoPercipiente) progressivo = 0;
            gruppo = Gruppo{};
            inizioGruppo = true;
        }
        if (cin && intero(p, ANNO) >= 2007 && !vuoto(p + CODICE_QUATTRO, 4) &&
            (inizioGruppo || data(p, DATA_REGISTRAZIONE) >= data(precedente, DATA_REGISTRAZIONE)))
            std::memcpy(r + MT_213.offset, p + CODICE_QUATTRO, 4);
        const long inizio = data(p, INIZIO_PERIODO), fine = data(p, FINE_PERIODO);
        const long inizioRegistrato = data(r, MT_DATA_INIZIO_COLLABORAZIONE.offset);
        const long fineRegistrata = data(r, MT_DATA_FINE_COLLABORAZIONE.offset);
        if (inizioRegistrato == 0 || (inizio != 0 && inizio < inizioRegistrato))
            std::memcpy(r + MT_DATA_INIZIO_COLLABORAZIONE.offset, p + INIZIO_PERIODO, 4);
        if (fineRegistrata == 0 || (fine != 0 && fine > fineRegistrata))
            std::memcpy(r + MT_DATA_FINE_COLLABORAZIONE.offset, p + FINE_PERIODO, 4);
        gruppo.somma = gruppo.somma + core::Dec::carica(p + IMPORTO, 7);
        std::memcpy(precedente, p, LUNGHEZZA_PAGAMENTO);
        inizioGruppo = false;
    }
    scriviRecordPercipiente(insieme, mtele.handle(), fdNominativi, r, precedente, ++progressivo,
                            gruppo);
}

}  // namespace kal::filing
