#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/avanzamento_stampa.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/reconciliation/file_quadratura_lavoratori.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace dv = dm10vir;
namespace rq = riga_quadratura;
using core::Dec;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_POSIZIONE = 10;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int LUNGHEZZA_DEC = 7;
constexpr int OPZ_MESE = 21;
constexpr int OPZ_POSIZIONE = 471;

// Worker record of the month (mtele "DC") and pay record (tele_r "RC").
constexpr int MT_CODICE_FISCALE = 16;
constexpr int MT_COGNOME = 34;
constexpr int MT_NOME = 64;
constexpr int MT_CATEGORIA = 126;
constexpr int MT_QUALIFICA = 200;
constexpr int TR_IMPONIBILE = 82;
constexpr int TR_GIORNI = 89;
constexpr int TR_CONTRIBUTO = 811;
constexpr int TR_FLAG_CODICE = 834;
constexpr int TR_ALIQUOTA_1 = 1301;
constexpr int TR_ALIQUOTA_2 = 1308;
constexpr int TR_ALIQUOTA_3 = 1448;
// Qualification table: the two contribution codes.
constexpr int TQ_CODICE_S = 65;
constexpr int TQ_CODICE = 1797;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// Qualification descriptions.
constexpr const char* TQUAL = "/usr/base/tqual";
constexpr int TQUAL_DESCRIZIONE = 2;
constexpr int LUNGHEZZA_DESCRIZIONE_QUALIFICA = 60;

// Record type 3.
constexpr int T3_CODICE_STAMPA = 578;
constexpr int T3_NOME = 582;
constexpr int T3_NOME_2 = 622;
constexpr int T3_DIFFERENZA = 647;
// Record type 14.
constexpr int T14_DARE = 154;
constexpr int T14_AVERE = 161;
constexpr int T14_LAVORATORI = 228;
constexpr int T14_GIORNI = 230;
constexpr int T14_ALIQUOTA = 232;
constexpr int T14_IMPONIBILE = 239;
constexpr int T14_AZIENDA_96 = 246;
constexpr int T14_VIA = 276;
constexpr int T14_CAP = 311;
constexpr int T14_COMUNE = 316;
constexpr int T14_PROVINCIA = 341;
constexpr int T14_POSIZIONE_187 = 343;
constexpr int T14_CODICE_FISCALE = 363;
constexpr int T14_CODICE_AVERE = 379;
constexpr int T14_CODICE_DARE = 383;
constexpr int T14_DESCRIZIONE_AVERE = 387;
constexpr int T14_DESCRIZIONE_DARE = 412;
constexpr int T14_TOTALE_LAVORATORI = 437;
constexpr int T14_TOTALE_GIORNI = 439;
constexpr int T14_TOTALE_IMPONIBILE = 441;
constexpr int LAYOUT_RIGA = 14;

// Company records: the two name parts, and the 30 characters at 96 of the payroll record.
constexpr int AZ_NOME = 19;
constexpr int AZ_NOME_2 = 59;
constexpr int AZ_96 = 96;
// The company's unique master record.
constexpr int UN_CODICE_FISCALE = 3;
constexpr int UN_NOME_2 = 59;
constexpr int UN_VIA_1 = 96;
constexpr int UN_VIA_2 = 194;
constexpr int UN_CAP = 35;  // from the street
constexpr int UN_COMUNE = 40;
constexpr int UN_PROVINCIA = 65;
constexpr int UN_ALTERNATIVO = 1263;
constexpr int UN_SELETTORE = 1279;
constexpr int LUNGHEZZA_UNICA = 4096;
// INPS position record: 20 characters at 187.
constexpr int IN_187 = 187;
// Studio settings.
constexpr const char* STUDIO = "/usr/base/studio";
constexpr int STUDIO_SEDE_LEGALE = 61;

constexpr int SEZIONE_RIGA = 1;
constexpr int PARTE_TOTALI = 1;

char* area(char* stampa) {
    return stampa + STP_AREA_TESTO;
}
const char* opzioni(const char* stampa) {
    return stampa + STP_OPZIONI;
}
int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
int aziendaOpzioni(const char* stampa) {
    return intero(opzioni(stampa), OPZ_AZIENDA);
}
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}
std::string percorsoDm10Vir() {
    return percorsoHome("dm10vir");
}

// Clears the text area for a line with the line's blank layout; a layout the declaration records
// do not know leaves it all zero, so that no field of the previous line stays.
void svuotaAreaRiga(char* a) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(a, LUNGHEZZA_RECORD_STAMPA, LAYOUT_RIGA) != 0)
        std::memset(a, 0, LUNGHEZZA_RECORD_STAMPA);
}

int centesimi(Dec aliquota) {
    return static_cast<int>((aliquota * Dec::daIntero(100)).parteIntera());
}

// The work record of a side and code in `record`, positioned: true when it exists.
bool leggiChiave(int fd, char* record) {
    std::vector<char> letto(record, record + LUNGHEZZA_RECORD_DM10_VIRTUALE);
    if (isam::isamrk(fd, letto.data(), 0) != 0) return false;
    std::memcpy(record, letto.data(), LUNGHEZZA_RECORD_DM10_VIRTUALE);
    return true;
}

// The work records of a side in key order.
std::vector<std::string> recordLato(char lato) {
    std::vector<std::string> v;
    isam::ArchivioAperto a(percorsoDm10Vir(), 'r', 'm');
    if (!a) return v;
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        if (lato == ' ' || r[dv::LATO] == lato) v.push_back(r);
    return v;
}

}  // namespace

int fnCreaArchivioDm10Vir() {
    const std::string percorso = percorsoDm10Vir();
    sbCancellaFileArchivio(percorso.c_str());
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = {isam::PARTE_CARATTERI, dv::LATO, 1};
    chiave.parti[1] = {isam::PARTE_CARATTERI, dv::CODICE, LUNGHEZZA_CODICE};
    chiave.parti[2] = {isam::PARTE_INTERO, dv::ALIQUOTA_CENTESIMI, 2};
    const int fd =
        isam::ais_build(percorso.c_str(), LUNGHEZZA_RECORD_DM10_VIRTUALE, 0, &chiave, 1, 'C') == 0
            ? isam::isamoo(percorso.c_str(), 'u', 'a')
            : -1;
    if (fd < 0) base::errdisp(2, "creazione archivio (HOME)/dm10vir");
    return fd;
}

int fnLeggiDescrizioneQualifica(char lettera, char* descrizione) {
    isam::ArchivioAperto a(TQUAL, 'r', 'm');
    if (!a) return 1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    r[0] = 'A';
    r[1] = lettera;
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(descrizione, r.data() + TQUAL_DESCRIZIONE, LUNGHEZZA_DESCRIZIONE_QUALIFICA);
    return 0;
}

void sbScriviRigaDm10Virtuale(char* /*stampa*/, int fd, const char* /*atele*/, const char* mtele,
                              const char* teleR, const char* riga) {
    const bool lavoratore = mtele != nullptr && teleR != nullptr;
    if (!lavoratore && riga == nullptr) return;
    char lato = 'D';
    char codice[LUNGHEZZA_CODICE];
    std::memset(codice, ' ', sizeof codice);
    Dec aliquota;
    if (lavoratore) {
        const int qualifica = intero(mtele, MT_QUALIFICA);
        if (qualifica != 0) {
            std::vector<char> tabella(LUNGHEZZA_RECORD, ' ');
            if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 1, CODICE_TABELLA_QUALIFICHE,
                                                    "/usr/pag/base/tabqu", tabella.data(), 1) == 1)
                std::memcpy(
                    codice,
                    tabella.data() + (teleR[TR_FLAG_CODICE] == 'S' ? TQ_CODICE_S : TQ_CODICE),
                    LUNGHEZZA_CODICE);
        } else {
            std::memcpy(codice, " -- ", LUNGHEZZA_CODICE);
        }
        aliquota = campi::decimale(teleR, TR_ALIQUOTA_1);
        for (int o : {TR_ALIQUOTA_2, TR_ALIQUOTA_3})
            if (campi::decimale(teleR, o).segno() > 0) aliquota += campi::decimale(teleR, o);
    } else {
        lato = riga[rq::TIPO] == 'A' ? 'D' : 'C';
        std::memcpy(codice, riga + rq::CODICE, LUNGHEZZA_CODICE);
    }
    std::vector<char> r(LUNGHEZZA_RECORD_DM10_VIRTUALE, ' ');
    r[dv::LATO] = lato;
    std::memcpy(r.data() + dv::CODICE, codice, LUNGHEZZA_CODICE);
    core::salvaInt16(r.data() + dv::ALIQUOTA_CENTESIMI, static_cast<int16_t>(centesimi(aliquota)));
    const bool esiste = leggiChiave(fd, r.data());
    if (!esiste) {
        campi::salvaDecimale(r.data(), dv::ALIQUOTA, aliquota);
        core::salvaInt16(r.data() + dv::LAVORATORI, 0);
        core::salvaInt16(r.data() + dv::GIORNI, 0);
        for (int o : {dv::IMPONIBILE, dv::DARE, dv::AVERE})
            campi::salvaDecimale(r.data(), o, Dec{});
    }
    char* d = r.data() + dv::DESCRIZIONE;
    if (lavoratore) {
        core::salvaInt16(r.data() + dv::LAVORATORI,
                         static_cast<int16_t>(intero(r.data(), dv::LAVORATORI) + 1));
        core::salvaInt16(r.data() + dv::GIORNI, static_cast<int16_t>(intero(r.data(), dv::GIORNI) +
                                                                     intero(teleR, TR_GIORNI)));
        campi::salvaDecimale(
            r.data(), dv::IMPONIBILE,
            campi::decimale(r.data(), dv::IMPONIBILE) + campi::decimale(teleR, TR_IMPONIBILE));
        campi::salvaDecimale(
            r.data(), dv::DARE,
            campi::decimale(r.data(), dv::DARE) + campi::decimale(teleR, TR_CONTRIBUTO));
        if (!esiste) {
            std::memset(d, ' ', dv::LUNGHEZZA_DESCRIZIONE);
            char descrizione[LUNGHEZZA_DESCRIZIONE_QUALIFICA];
            if (std::memcmp(codice, " -- ", LUNGHEZZA_CODICE) == 0) {
                std::memcpy(d, "Altri codici DM", 15);
            } else if (mtele[MT_CATEGORIA] != ' ' && mtele[MT_CATEGORIA] != '\0') {
                if (fnLeggiDescrizioneQualifica(mtele[MT_CATEGORIA], descrizione) == 0)
                    std::memcpy(d, descrizione, dv::LUNGHEZZA_DESCRIZIONE);
            } else if (!vuoto(codice, LUNGHEZZA_CODICE)) {
                VoceDM10 voce;
                std::memcpy(voce.Codice, codice, LUNGHEZZA_CODICE);
                std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
                if (fnLeggiTabellaCodiceDM10(&voce, record.data()) == 1)
                    std::memcpy(d, record.data() + pds::codm10::CDM_CHIAVE2.offset, 15);
            }
        }
    } else {
        campi::salvaDecimale(r.data(), dv::DARE,
                             campi::decimale(r.data(), dv::DARE) + campi::decimale(riga, rq::DARE));
        campi::salvaDecimale(
            r.data(), dv::AVERE,
            campi::decimale(r.data(), dv::AVERE) + campi::decimale(riga, rq::AVERE));
        std::memcpy(d, riga + rq::DESCRIZIONE, dv::LUNGHEZZA_DESCRIZIONE);
    }
    const int esito = esiste ? isam::isamrw(fd, r.data()) : isam::isamwa(fd, r.data());
    if (esito != 0) base::errdisp(2, "scrittura dm10vir");
}

int fnCaricaDm10VirDaDipendenti(char* stampa, const char* atele, int fd) {
    const int azienda = aziendaOpzioni(stampa);
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    const std::string nomeTeleR = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto mtele(nomeMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio(FORMATO_APERTURA, mtele.errore(), nomeMtele);
        return -1;
    }
    isam::ArchivioAperto teleR(nomeTeleR, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio(FORMATO_APERTURA, teleR.errore(), nomeTeleR);
        return -1;
    }
    const uint32_t finestra = static_cast<uint32_t>(core::caricaInt32(stampa + STP_FINESTRA));
    std::vector<char> m(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    m[0] = 'D';
    m[1] = 'C';
    std::memcpy(m.data() + 2, atele + at::AT_MESE.offset, 2);
    std::memcpy(m.data() + 4, atele + at::AT_ANNO.offset, 2);
    std::memcpy(m.data() + 6, atele + at::AT_POSIZIONE.offset, LUNGHEZZA_POSIZIONE);
    int caricati = 0;
    for (int rc = mtele.leggiDaChiave(m); rc == 0; rc = mtele.leggiSuccessivo(m)) {
        if (m[0] != 'D' || m[1] != 'C' ||
            std::memcmp(m.data() + 2, atele + at::AT_MESE.offset, 2) != 0 ||
            std::memcmp(m.data() + 4, atele + at::AT_ANNO.offset, 2) != 0 ||
            std::memcmp(m.data() + 6, atele + at::AT_POSIZIONE.offset, LUNGHEZZA_POSIZIONE) != 0)
            break;
        char nome[31];
        base::FieldCat(m.data() + MT_COGNOME, 30, m.data() + MT_NOME, 20, nome, 30);
        nome[30] = '\0';
        char testo[96];
        std::snprintf(testo, sizeof testo, " |Dip.  [%16.16s] [%30.30s]| |",
                      m.data() + MT_CODICE_FISCALE, nome);
        sbMostraProgresso(finestra, testo);
        std::fill(r.begin(), r.end(), '\0');
        std::memcpy(r.data(), m.data(), 34);
        r[0] = 'R';
        r[1] = 'C';
        core::salvaInt16(r.data() + 34, 1);
        core::salvaInt16(r.data() + 36, 0);
        if (teleR.leggiEsatto(r) != 0) continue;
        sbScriviRigaDm10Virtuale(stampa, fd, atele, m.data(), r.data(), nullptr);
        ++caricati;
    }
    return caricati;
}

int fnCaricaDm10VirDaQuadratura(char* stampa, const char* atele, int fd) {
    const std::string percorso = percorsoHome("unieme_sta");
    if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0) < 0) return 0;
    const int azienda = aziendaOpzioni(stampa);
    const int anno = intero(atele, at::AT_ANNO.offset), mese = intero(atele, at::AT_MESE.offset);
    int caricate = 0;
    bool scritte = true;
    for (int collaboratori : {0, 1})
        if (fnSezioneUniEmens_FileQuadraturaLavScriviRecord(percorso.c_str(), azienda, anno, mese,
                                                            atele + at::AT_POSIZIONE.offset,
                                                            nullptr, nullptr, 0, collaboratori) < 0)
            scritte = false;
    if (scritte) {
        isam::ArchivioAperto lavoro(percorso, 'r', 'm');
        std::string riga(LUNGHEZZA_RIGA_QUADRATURA, '\0');
        for (int rc = lavoro ? lavoro.leggiPrimo(riga) : -1; rc == 0;
             rc = lavoro.leggiSuccessivo(riga)) {
            const char* codice = riga.data() + rq::CODICE;
            if (std::memcmp(codice, "10  ", LUNGHEZZA_CODICE) == 0 ||
                std::memcmp(codice, "11  ", LUNGHEZZA_CODICE) == 0)
                continue;
            sbScriviRigaDm10Virtuale(stampa, fd, atele, nullptr, nullptr, riga.data());
            ++caricate;
        }
    }
    sbCancellaFileArchivio(percorso.c_str());
    return caricate;
}

int fnContaRecordDm10VirLato(char lato) {
    return static_cast<int>(recordLato(lato).size());
}

void sbLeggiRecordDm10VirLato(char* record, char lato, int ordinale) {
    const std::vector<std::string> v = recordLato(lato);
    std::memset(record, ' ', LUNGHEZZA_RECORD_DM10_VIRTUALE);
    if (ordinale < 1 || ordinale > static_cast<int>(v.size())) {
        record[0] = '$';
        return;
    }
    std::memcpy(record, v[static_cast<std::size_t>(ordinale - 1)].data(),
                LUNGHEZZA_RECORD_DM10_VIRTUALE);
}

void sbStampaRigaDm10Virtuale(char* stampa, const char* dare, const char* avere) {
    char* a = area(stampa);
    svuotaAreaRiga(a);
    if (dare != nullptr && dare[0] != '$') {
        std::memcpy(a + T14_CODICE_DARE, dare + dv::CODICE, LUNGHEZZA_CODICE);
        std::memcpy(a + T14_DESCRIZIONE_DARE, dare + dv::DESCRIZIONE, dv::LUNGHEZZA_DESCRIZIONE);
        std::memcpy(a + T14_DARE, dare + dv::DARE, LUNGHEZZA_DEC);
        std::memcpy(a + T14_IMPONIBILE, dare + dv::IMPONIBILE, LUNGHEZZA_DEC);
        std::memcpy(a + T14_ALIQUOTA, dare + dv::ALIQUOTA, LUNGHEZZA_DEC);
        std::memcpy(a + T14_LAVORATORI, dare + dv::LAVORATORI, 2);
        std::memcpy(a + T14_GIORNI, dare + dv::GIORNI, 2);
    }
    if (avere != nullptr && avere[0] != '$') {
        std::memcpy(a + T14_CODICE_AVERE, avere + dv::CODICE, LUNGHEZZA_CODICE);
        std::memcpy(a + T14_DESCRIZIONE_AVERE, avere + dv::DESCRIZIONE, dv::LUNGHEZZA_DESCRIZIONE);
        std::memcpy(a + T14_AVERE, avere + dv::AVERE, LUNGHEZZA_DEC);
    }
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_RIGA);
}

int fnVerificaPersonalizzazioneStudio(const char* chiave, char* record) {
    isam::ArchivioAperto a(STUDIO, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), STUDIO);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    std::memcpy(r.data(), chiave, 4);
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(record, r.data(), r.size());
    return 0;
}

int fnUsaSedeLegaleDaStudio(int azienda) {
    std::vector<char> studio(LUNGHEZZA_UNICA, ' ');
    if (fnVerificaPersonalizzazioneStudio("pagh", studio.data()) != 0) {
        if (base::Exists("/usr/base/studio.dat"))
            base::KalMessaggio(0, 0, 0, 12,
                               "Non \xE8 stata inserita la personalizzazione dello studio "
                               "dall'apposita gestione nei LAVORI DI SERVIZIO");
        return -1;
    }
    if (studio[STUDIO_SEDE_LEGALE] != 'S') return 1;
    std::vector<char> unica(LUNGHEZZA_UNICA, ' ');
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return 1;
    return vuoto(unica.data() + UN_VIA_2, 35) ? 1 : 0;
}

void sbImpostaIndirizzoAzienda(char* stampa) {
    const int azienda = aziendaOpzioni(stampa);
    std::vector<char> unica(LUNGHEZZA_UNICA, ' ');
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return;
    const char* u = unica.data();
    int via;
    if (!vuoto(u + UN_NOME_2, 25))
        via = !vuoto(u + UN_VIA_1, 35) ? UN_VIA_1 : UN_VIA_2;
    else
        via = !vuoto(u + UN_VIA_2, 35) ? UN_VIA_2 : UN_VIA_1;
    if (fnUsaSedeLegaleDaStudio(azienda) == 0) via = UN_VIA_2;
    char* a = area(stampa);
    std::memcpy(a + T14_VIA, u + via, 35);
    std::memcpy(a + T14_CAP, u + via + UN_CAP, 5);
    std::memcpy(a + T14_COMUNE, u + via + UN_COMUNE, 25);
    std::memcpy(a + T14_PROVINCIA, u + via + UN_PROVINCIA, 2);
    std::memcpy(a + T14_CODICE_FISCALE,
                u + (u[UN_SELETTORE] == 'X' ? UN_ALTERNATIVO : UN_CODICE_FISCALE), 16);
}

int fnStampaPosizioneDm10Virtuale(char* stampa, const char* recordAzienda, const char* atele) {
    Dec totaleImponibile;
    int totaleLavoratori = 0, totaleGiorni = 0;
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_TESTATA, true);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    const int debiti = fnContaRecordDm10VirLato('D');
    const int crediti = fnContaRecordDm10VirLato('C');
    const char principale = crediti < debiti ? 'D' : 'C';
    const char altro = principale == 'D' ? 'C' : 'D';
    const int contoAltro = std::min(debiti, crediti);
    {
        isam::ArchivioAperto prova(percorsoDm10Vir(), 'r', 'm');
        if (!prova) {
            mostraErroreArchivio(FORMATO_APERTURA, prova.errore(), percorsoDm10Vir());
            return 0;
        }
    }
    const std::vector<std::string> righePrincipali = recordLato(principale);
    const int azienda = aziendaOpzioni(stampa);
    char* a = area(stampa);
    int stampate = 0;
    std::vector<char> secondo(LUNGHEZZA_RECORD_DM10_VIRTUALE);
    for (std::size_t i = 0; i < righePrincipali.size(); ++i) {
        if (stampate == 0) {
            sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
            std::memcpy(a, atele, LUNGHEZZA_ATELE);
            std::memcpy(a + T3_CODICE_STAMPA, stampa + STP_CODICE_LAVORO, 4);
            std::memcpy(a + T3_NOME, recordAzienda + AZ_NOME, 40);
            std::memcpy(a + T3_NOME_2, recordAzienda + AZ_NOME_2, 25);
            sbQuadratura_CalcolaDifferenzaDebitoCredito(
                azienda, intero(opzioni(stampa), OPZ_ANNO), atele + at::AT_TOTALE_1.offset,
                atele + at::AT_TOTALE_2.offset, a + T3_DIFFERENZA);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_TESTATA);
            svuotaAreaRiga(a);
            const int numero =
                fnCercaPosizioneINPS_DaMatricola(azienda, atele + at::AT_POSIZIONE.offset);
            if (numero > 0) {
                isam::ArchivioAperto inps("/usr/pag/base/inps", 'r', 'm');
                if (inps) {
                    std::vector<char> p(static_cast<std::size_t>(inps.lunghezzaRecord()), '\0');
                    p[pds::inps::IN_TIPO.offset] = 'A';
                    core::salvaInt16(p.data() + pds::inps::IN_DITTA.offset,
                                     static_cast<int16_t>(azienda));
                    core::salvaInt16(p.data() + pds::inps::IN_NUMERO.offset,
                                     static_cast<int16_t>(numero));
                    if (inps.leggiEsatto(p) == 0)
                        std::memcpy(a + T14_POSIZIONE_187, p.data() + IN_187, 20);
                }
            }
            sbImpostaIndirizzoAzienda(stampa);
            std::memcpy(a + T14_AZIENDA_96, recordAzienda + AZ_96, 30);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
            fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
        }
        const int ordinale = static_cast<int>(i) + 1;
        if (ordinale <= contoAltro)
            sbLeggiRecordDm10VirLato(secondo.data(), altro, ordinale);
        else
            secondo.assign(LUNGHEZZA_RECORD_DM10_VIRTUALE, ' '), secondo[0] = '$';
        const char* dare = principale == 'D' ? righePrincipali[i].data() : secondo.data();
        const char* avere = principale == 'D' ? secondo.data() : righePrincipali[i].data();
        sbStampaRigaDm10Virtuale(stampa, dare, avere);
        if (dare[0] != '$') {
            totaleLavoratori += intero(dare, dv::LAVORATORI);
            totaleGiorni += intero(dare, dv::GIORNI);
            totaleImponibile += campi::decimale(dare, dv::IMPONIBILE);
        }
        ++stampate;
    }
    if (stampate > 0) {
        core::salvaInt16(a + T14_TOTALE_LAVORATORI, static_cast<int16_t>(totaleLavoratori));
        core::salvaInt16(a + T14_TOTALE_GIORNI, static_cast<int16_t>(totaleGiorni));
        campi::salvaDecimale(a, T14_TOTALE_IMPONIBILE, totaleImponibile);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_TOTALI);
    }
    return stampate;
}

int fnStampaDm10VirtualeAzienda(char* stampa, const char* recordAzienda) {
    const int azienda = aziendaOpzioni(stampa);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    char testo[80];
    std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda, nome);
    sbMostraProgresso(static_cast<uint32_t>(core::caricaInt32(stampa + STP_FINESTRA)), testo);
    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), ATELE);
        return 0;
    }
    const char* o = opzioni(stampa);
    const int anno = intero(o, OPZ_ANNO), mese = intero(o, OPZ_MESE);
    const char* filtro = o + OPZ_POSIZIONE;
    const bool filtrato = !vuoto(filtro, LUNGHEZZA_POSIZIONE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::recordVuoto(at::tracciato, r.data(), static_cast<int>(r.size()));
    r[at::AT_TIPO.offset] = 'A';
    core::salvaInt16(r.data() + at::AT_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + at::AT_MESE.offset, static_cast<int16_t>(mese));
    core::salvaInt16(r.data() + at::AT_DITTA.offset, static_cast<int16_t>(azienda));
    std::memset(r.data() + at::AT_POSIZIONE.offset, ' ', LUNGHEZZA_POSIZIONE);
    if (filtrato) std::memcpy(r.data() + at::AT_POSIZIONE.offset, filtro, LUNGHEZZA_POSIZIONE);
    int stampate = 0;
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (r[at::AT_TIPO.offset] != 'A' || intero(r.data(), at::AT_ANNO.offset) != anno ||
            intero(r.data(), at::AT_MESE.offset) != mese ||
            intero(r.data(), at::AT_DITTA.offset) != azienda)
            break;
        if (filtrato &&
            std::memcmp(r.data() + at::AT_POSIZIONE.offset, filtro, LUNGHEZZA_POSIZIONE) != 0)
            break;
        if (vuoto(r.data() + at::AT_POSIZIONE.offset, LUNGHEZZA_POSIZIONE)) continue;
        const int fd = fnCreaArchivioDm10Vir();
        if (fd < 0) return -1;
        fnCaricaDm10VirDaDipendenti(stampa, r.data(), fd);
        fnCaricaDm10VirDaQuadratura(stampa, r.data(), fd);
        isam::isamcl(fd);
        if (fnStampaPosizioneDm10Virtuale(stampa, recordAzienda, r.data()) > 0) {
            fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
            ++stampate;
        }
    }
    return stampate;
}

}  // namespace kal::filing
