#include "filing_engine/company_items/voci_sindacali.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/company_items/voci_sindacali_alias.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/codice_associazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::intero;
using core::Dec;
namespace bu = pds::buste;
namespace st = pds::sind_tmp;
namespace lf = labor::files;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_CODICE = 6;
constexpr const char* SINDACATO_NESSUNO = "F99999";

// Company record: the union data and the months of 2015 to catch up.
constexpr int DT_MESE_RECUPERO_2015 = 1160;
constexpr int DT_MESI_RECUPERO_2015 = 1162;
constexpr int DT_DATI_SINDACALI = 1174;

// Employee's supplementary data: the worker's own flag and default codes.
constexpr int SUP_FLAG_SINDACALE = 520;
constexpr int SUP_SINDACATO = 521;
constexpr int SUP_ASSOCIAZIONE = 527;

// Payslip's other data: the six union codes and the six union contributions.
constexpr int AD_SINDACATI = 949;
constexpr int AD_QUOTE_SINDACALI = 802;
constexpr int NUMERO_SINDACATI = 6;

// Pay-item record and definitions: the union of a union-dues item.
constexpr int CB_CODICE = 10;
constexpr int NUMERO_VOCI = 40;
constexpr int CA_SINDACATO = 563;
constexpr int CODICE_TABELLA_CAUSA = ' ';

// Contract table: the association field of the contract's record of kind '1'.
constexpr const char* TABELLA_CONTRATTI = "/usr/pag/base/tabco";
constexpr int CODICE_TABELLA_CONTRATTI = '1';
constexpr int TC_ASSOCIAZIONE = 1662;

// Union tables: the payroll's unions and their declared codes.
constexpr const char* TABELLA_SINDACATI = "/usr/pag/base/sindac";
constexpr int CODICE_TABELLA_SINDACATI = 'S';
constexpr const char* CODICI_SINDACATI = "/usr/lav/base/codsind";
constexpr int CS_CODICE_UNIEMENS = 165;

// tele_da "SN": the union representation of a month.
constexpr int SN_ANNO = 196;
constexpr int SN_MESE = 198;
constexpr int SN_ASSOCIAZIONE = 200;
constexpr int SN_SINDACATO = 206;
constexpr int SN_ISCRITTI = 212;
constexpr int SN_ISCRITTI_RSA = 219;
// The members are declared a second time when the works council can be formed.
constexpr int ISCRITTI_MINIMI_RSA = 15;

// Fund row handed over by the callers.
constexpr int FO_CODICE = 1;
constexpr int FO_ALIQUOTA_TOTALE = 3;
constexpr int FO_DEDUZIONE = 10;
constexpr int FO_CODICE_DATORE = 17;
constexpr int FO_SECONDO_CODICE = 97;
constexpr int FO_INDICATORE = 101;
constexpr int FO_ALIQUOTA_LAVORATORE = 106;
// Pay-item record: quantity and unit value of row i.
constexpr int VB_QUANTITA = 690;
constexpr int VB_VALORE = 130;
// Amounts record: the amounts charged to the pay item, and the employee data's date.
constexpr int IM_IMPORTO_CARICO = 1344;
constexpr int NUMERO_IMPORTI_CARICO = 3;
constexpr int DD_DATA_PERIODO = 67;

// Bilateral-code table.
constexpr const char* TABELLA_EBS = "/usr/pag/base/tabebs";
constexpr int CHIAVE_EBS_VALIDITA = 1;
constexpr int EB_FONDO = 1;
constexpr int EB_CODICE_DATORE = 5;
constexpr int EB_CODICE_LAVORATORE = 9;
constexpr int EB_ANNO = 13;
constexpr int EB_MESE = 15;
constexpr int LUNGHEZZA_MINIMA_EBS = 17;

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

Dec decimale(const char* campo) {
    return Dec::carica(campo, LD);
}

std::string percorsoSindTmp() {
    return env::KalGetEnv32("HOME") + "/sind_tmp";
}

bool sindTmpPresente() {
    isam::ArchivioAperto a(percorsoSindTmp(), 'r', 'm');
    return static_cast<bool>(a);
}

// A record buffer at least `minimo` bytes long (a shorter stored record reads as empty beyond its
// end) and the span of the archive's own length.
struct Buffer {
    std::vector<char> dati;
    std::span<char> record;
    Buffer(const isam::ArchivioAperto& a, int minimo, char riempimento = '\0')
        : dati(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), minimo)), riempimento),
          record(dati.data(), static_cast<std::size_t>(a.lunghezzaRecord())) {}
    char* r() { return dati.data(); }
};

// The look-ups of one collection, each made once: positions by number, association codes by
// contract and level, declared union codes by union number, the union of a pay item.
class Tabelle {
  public:
    explicit Tabelle(int azienda) : azienda_(azienda) {}

    // The 10-character code of the payslip's position; empty when it cannot be read.
    const std::string& posizione(const char* busta) {
        const int numero = intero(busta, bu::BU_POSIZIONE_INPS.offset);
        auto it = posizioni_.find(numero);
        if (it != posizioni_.end()) return it->second;
        std::vector<char> r(LUNGHEZZA_POSIZIONE_INPS, ' ');
        std::string codice;
        if (fnLeggiPosizioneINPS_Busta(azienda_, busta, r.data()) > 0)
            codice.assign(r.data() + pds::inps::IN_CODICE.offset, LUNGHEZZA_POSIZIONE);
        return posizioni_.emplace(numero, std::move(codice)).first->second;
    }

    // The association code of the payslip's contract and level (blank when none).
    const std::string& associazione(const char* busta) {
        std::string chiave(busta + bu::BU_CONTRATTO.offset, 2);
        chiave += busta[bu::BU_LIVELLO.offset];
        auto it = associazioni_.find(chiave);
        if (it != associazioni_.end()) return it->second;
        std::vector<char> r(LUNGHEZZA_RECORD, ' ');
        std::memcpy(r.data() + 1, chiave.data(), 3);
        std::string codice(LUNGHEZZA_CODICE, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, TABELLA_CONTRATTI,
                                                r.data(), 0) == 1)
            labor::svc5::sbRiportaCodiceConfindustriaW32(r.data() + TC_ASSOCIAZIONE, codice.data());
        return associazioni_.emplace(std::move(chiave), std::move(codice)).first->second;
    }

    // The declared code of union `numero` of the payroll's union table (blank when none).
    const std::string& sindacato(int numero) {
        auto it = sindacati_.find(numero);
        if (it != sindacati_.end()) return it->second;
        std::vector<char> r(pds::sindac::tracciato.lunghezza, ' ');
        std::string codice(LUNGHEZZA_CODICE, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, CODICE_TABELLA_SINDACATI,
                                                TABELLA_SINDACATI, r.data(), 0) == 1 &&
            !vuoto(r.data() + pds::sindac::SI_CODICE_INPS.offset, 4))
            fnCodiceSindacatoUniemens(r.data() + pds::sindac::SI_CODICE_INPS.offset, codice.data());
        return sindacati_.emplace(numero, std::move(codice)).first->second;
    }

    // The union number of a union-dues pay item (class "TRSIN"); 0 for any other item.
    int sindacatoVoce(int causale) {
        auto it = vociSindacali_.find(causale);
        if (it != vociSindacali_.end()) return it->second;
        std::vector<char> c(LUNGHEZZA_RECORD, ' ');
        int numero = 0;
        if (fnLeggiCausa(causale, c.data()) == 1) {
            const char* classe = c.data() + pds::causa::CA_CLASSE.offset;
            if (std::memcmp(classe, "TRSIN", 5) == 0 && (classe[5] == ' ' || classe[5] == '\0'))
                numero = intero(c.data(), CA_SINDACATO);
        }
        return vociSindacali_.emplace(causale, numero).first->second;
    }

  private:
    int azienda_;
    std::map<int, std::string> posizioni_;
    std::map<std::string, std::string> associazioni_;
    std::map<int, std::string> sindacati_;
    std::map<int, int> vociSindacali_;
};

// The worker whose payslips are being read: master and supplementary data, read once.
struct Lavoratore {
    int numero = -1;
    bool letto = false;
    std::vector<char> anagrafica = std::vector<char>(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    std::vector<char> supplementare = std::vector<char>(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');

    void leggi(int azienda, int anno, int dipendente) {
        if (dipendente == numero) return;
        numero = dipendente;
        const std::string dip = fmt::format("/usr/pag/{:04d}/dip", azienda);
        const std::string dipa = fmt::format("/usr/pag/{:04d}/dipa", azienda);
        letto = lf::fnLAVAccessoAnagraficaDipendentiExW32(dip.c_str(), anagrafica.data(), anno,
                                                          dipendente, lf::MODO_LEGGI, 0) == 0 &&
                lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
                    dipa.c_str(), supplementare.data(), anno, dipendente, lf::MODO_LEGGI, 0) == 0;
    }
};

// The union of the payslip: the first union named in its other data, else the union of its first
// union-dues item; blank when that gives no declared code.
std::string sindacatoBusta(Tabelle& tabelle, const char* altriDati, const char* vociBusta) {
    for (int i = 0; i < NUMERO_SINDACATI; ++i) {
        const int numero = intero(altriDati, AD_SINDACATI + 2 * i);
        if (numero == 0) continue;
        const std::string& codice = tabelle.sindacato(numero);
        if (!vuoto(codice.data(), LUNGHEZZA_CODICE)) return codice;
        break;
    }
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int causale = intero(vociBusta, CB_CODICE + 2 * i);
        if (causale == 0) break;
        const int numero = tabelle.sindacatoVoce(causale);
        if (numero != 0) return tabelle.sindacato(numero);
    }
    return std::string(LUNGHEZZA_CODICE, ' ');
}

// Records the payslip's worker under its pair of codes; nothing when the pair is incomplete.
void registraBusta(Tabelle& tabelle, const Lavoratore& lavoratore, const char* busta,
                   const char* altriDati, const char* vociBusta, int anno, int mese) {
    const char* supplementare = lavoratore.supplementare.data();
    std::string associazione = tabelle.associazione(busta);
    if (vuoto(associazione.data(), LUNGHEZZA_CODICE))
        associazione.assign(supplementare + SUP_ASSOCIAZIONE, LUNGHEZZA_CODICE);
    std::string sindacato = sindacatoBusta(tabelle, altriDati, vociBusta);
    if (vuoto(sindacato.data(), LUNGHEZZA_CODICE))
        sindacato.assign(supplementare + SUP_SINDACATO, LUNGHEZZA_CODICE);

    Dec quote;
    for (int i = 0; i < NUMERO_SINDACATI; ++i)
        quote += decimale(altriDati + AD_QUOTE_SINDACALI + LD * i);
    if (vuoto(associazione.data(), LUNGHEZZA_CODICE)) return;
    if (quote.zero()) {
        sindacato = SINDACATO_NESSUNO;
    } else if (vuoto(sindacato.data(), LUNGHEZZA_CODICE)) {
        return;
    }

    std::vector<char> r(static_cast<std::size_t>(st::tracciato.lunghezza), '\0');
    pds::recordVuoto(st::tracciato, r.data());
    r[st::ST_TIPO.offset] = 'A';
    core::salvaInt16(r.data() + st::ST_1.offset, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + st::ST_3.offset, static_cast<int16_t>(mese));
    std::memcpy(r.data() + st::ST_CODICE_LAVORATORE.offset,
                lavoratore.anagrafica.data() + pds::dip::DIP_CODICE_LAVORATORE.offset,
                st::ST_CODICE_LAVORATORE.lunghezza);
    std::memcpy(r.data() + st::ST_21.offset, associazione.data(), LUNGHEZZA_CODICE);
    std::memcpy(r.data() + st::ST_27.offset, sindacato.data(), LUNGHEZZA_CODICE);
    r[st::ST_40.offset] = supplementare[SUP_FLAG_SINDACALE] == 'S' ? 'S' : 'N';
    fnScriviSindTmp(r.data());
}

// Puts the payslip key at the first payslip of `dipendente` in `mese` of `anno`.
void chiaveBusta(std::vector<char>& b, int anno, int dipendente, int mese) {
    std::fill(b.begin(), b.end(), '\0');
    b[bu::BU_TIPO.offset] = 'B';
    core::salvaInt16(b.data() + bu::BU_ANNO.offset, static_cast<int16_t>(anno));
    core::salvaInt16(b.data() + bu::BU_DIPENDENTE.offset, static_cast<int16_t>(dipendente));
    core::salvaInt16(b.data() + bu::BU_MESE.offset, static_cast<int16_t>(mese));
}

// The last progressive of the period's "SN" records of the position; 0 when none.
int ultimoProgressivoSN(isam::ArchivioAperto& da, const char* chiave) {
    namespace td = pds::tele_da;
    Buffer b(da, LUNGHEZZA_RECORD);
    std::memcpy(b.r(), chiave, td::DA_PROGRESSIVO.offset);
    core::salvaInt16(b.r() + td::DA_PROGRESSIVO.offset, 0);
    int ultimo = 0;
    for (int rc = da.leggiDaChiave(b.record); rc == 0; rc = da.leggiSuccessivo(b.record)) {
        if (std::memcmp(b.r(), chiave, td::DA_PROGRESSIVO.offset) != 0) break;
        ultimo = std::max(ultimo, intero(b.r(), td::DA_PROGRESSIVO.offset));
    }
    return ultimo;
}

// One month of the union step: a new "sind_tmp", collected, written and deleted.
void sindacatiMese(const char* parametri, const char* azienda, const char* denuncia, int anno,
                   int mese) {
    sbCreaSindTmp();
    sbRaccogliSindacatiMese(parametri, denuncia, azienda, anno, mese);
    sbScriviSindacatiTeleDA(azienda, denuncia);
    sbCancellaArchivioTemp("sind_tmp");
}

void posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           Dec importo) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    importo.salva(voce.Importo, LD);
    fnPostaVoceDM10(&voce);
}

}  // namespace

int fnCodiceSindacatoUniemens(const char* sindacato, char* codice) {
    if (sindacato == nullptr || codice == nullptr) return 0;
    isam::ArchivioAperto a(CODICI_SINDACATI, 'r', 'm');
    if (!a) return -1;
    Buffer b(a, CS_CODICE_UNIEMENS + LUNGHEZZA_CODICE);
    b.r()[0] = 'A';
    std::memcpy(b.r() + 1, sindacato, 4);
    if (a.leggiEsatto(b.record) != 0) return 0;
    std::memcpy(codice, b.r() + CS_CODICE_UNIEMENS, LUNGHEZZA_CODICE);
    return 1;
}

void sbRaccogliSindacatiMese(const char* parametri, const char* denuncia, const char* azienda,
                             int anno, int mese) {
    if (!sindTmpPresente()) return;
    const int ditta = intero(azienda, pds::ditte::DT_DITTA.offset);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    const std::string posizioneDenuncia(denuncia + pds::mtele::MT_POSIZIONE.offset,
                                        LUNGHEZZA_POSIZIONE);
    const bool conFiltro = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    Tabelle tabelle(ditta);
    Lavoratore lavoratore;
    std::vector<char> b(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA_RECORD)));
    const std::span<char> letto(b.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    std::vector<char> altriDati(LUNGHEZZA_RECORD), voci(LUNGHEZZA_RECORD);

    // The payslips are kept by employee and then month: each employee's month is reached by key,
    // so the other months of the year are never read.
    chiaveBusta(b, anno, 0, mese);
    int rc = buste.leggiDaChiave(letto);
    while (rc == 0) {
        const char* p = b.data();
        if (p[bu::BU_TIPO.offset] != 'B' || intero(p, bu::BU_ANNO.offset) != anno) break;
        const int dipendente = intero(p, bu::BU_DIPENDENTE.offset);
        const int meseBusta = intero(p, bu::BU_MESE.offset);
        if (meseBusta != mese) {
            if (meseBusta > mese && dipendente >= INT16_MAX) break;
            chiaveBusta(b, anno, meseBusta < mese ? dipendente : dipendente + 1, mese);
            rc = buste.leggiDaChiave(letto);
            continue;
        }
        const char genere = p[bu::BU_GENERE.offset];
        if ((genere == 'A' || genere == 'B') &&
            lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(p, altriDati.data(), lf::MODO_LEGGI,
                                                          ditta, 0) == 0 &&
            lf::fnLAVLeggiRecordCausaleWithPathNameW32(p, voci.data(), lf::MODO_LEGGI, ditta, 0) ==
                0) {
            lavoratore.leggi(ditta, anno, dipendente);
            const bool esclusa =
                !lavoratore.letto ||
                fnVerificaCampiBustaOpzioneN(lavoratore.anagrafica.data(), voci.data()) == 1 ||
                fnVerificaCampiBustaOpzioneS(lavoratore.anagrafica.data(), voci.data()) == 1 ||
                fnHaPosizioneINPSBusta(p) != 1;
            if (!esclusa) {
                const std::string& posizione = tabelle.posizione(p);
                if (!posizione.empty() && (!conFiltro || posizione == filtro) &&
                    posizione == posizioneDenuncia)
                    registraBusta(tabelle, lavoratore, p, altriDati.data(), voci.data(), anno,
                                  mese);
            }
        }
        rc = buste.leggiSuccessivo(letto);
    }
}

void sbScriviSindacatiTeleDA(const char* azienda, const char* denuncia) {
    namespace td = pds::tele_da;
    isam::ArchivioAperto sind(percorsoSindTmp(), 'r', 'm');
    if (!sind) return;
    const std::string nome =
        percorsoArchivioLav(intero(azienda, pds::ditte::DT_DITTA.offset), "tele_da");
    isam::ArchivioAperto da(nome, 'u', 'm');
    if (!da) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", da.errore(), nome);
        return;
    }
    std::vector<char> base(
        static_cast<std::size_t>(std::max(da.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(base.data(), LUNGHEZZA_RECORD,
                                               td::tracciato.numeroLayout);
    std::memcpy(base.data() + td::DA_TIPO.offset, "SN", 2);
    std::memcpy(base.data() + td::DA_MESE.offset, denuncia + pds::mtele::MT_MESE.offset, 2);
    std::memcpy(base.data() + td::DA_ANNO.offset, denuncia + pds::mtele::MT_ANNO.offset, 2);
    std::memcpy(base.data() + td::DA_POSIZIONE.offset, denuncia + pds::mtele::MT_POSIZIONE.offset,
                LUNGHEZZA_POSIZIONE);
    int progressivo = ultimoProgressivoSN(da, base.data());

    Buffer g(sind, st::tracciato.lunghezza);
    g.r()[st::ST_TIPO.offset] = 'B';
    std::string associazione;
    for (int rc = sind.leggiDaChiave(g.record); rc == 0; rc = sind.leggiSuccessivo(g.record)) {
        const char* r = g.r();
        if (r[st::ST_TIPO.offset] != 'B') break;
        const bool prima =
            associazione.empty() ||
            std::memcmp(associazione.data(), r + st::ST_21.offset, LUNGHEZZA_CODICE) != 0;
        associazione.assign(r + st::ST_21.offset, LUNGHEZZA_CODICE);
        // A further group without union adds nothing to the association's representation.
        if (!prima && std::memcmp(r + st::ST_27.offset, SINDACATO_NESSUNO, LUNGHEZZA_CODICE) == 0)
            continue;
        std::vector<char> sn(base);
        core::salvaInt16(sn.data() + td::DA_PROGRESSIVO.offset,
                         static_cast<int16_t>(++progressivo));
        std::memcpy(sn.data() + SN_ANNO, r + st::ST_1.offset, 2);
        std::memcpy(sn.data() + SN_MESE, r + st::ST_3.offset, 2);
        std::memcpy(sn.data() + SN_ASSOCIAZIONE, r + st::ST_21.offset, LUNGHEZZA_CODICE);
        std::memcpy(sn.data() + SN_SINDACATO, r + st::ST_27.offset, LUNGHEZZA_CODICE);
        const Dec iscritti = decimale(r + st::ST_IMPORTO.offset);
        iscritti.salva(sn.data() + SN_ISCRITTI, LD);
        if (r[st::ST_40.offset] == 'S' && iscritti >= Dec::daIntero(ISCRITTI_MINIMI_RSA))
            iscritti.salva(sn.data() + SN_ISCRITTI_RSA, LD);
        fnScriviRecord(da.handle(), sn.data(), nome.c_str());
    }
}

void sbVociSindacaliDenuncia(const char* parametri, const char* azienda, const char* denuncia) {
    if (azienda[DT_DATI_SINDACALI] != 'S') return;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const bool periodoDichiarato = anno > 2015 || (anno == 2015 && mese >= 4);
    if (anno == 2015 && intero(azienda, DT_MESE_RECUPERO_2015) == mese) {
        for (int m = 1; m <= 12; ++m) {
            // The period's own month is declared once: a second set of its groups would repeat
            // the same month, contract and union in the declaration.
            if (m == mese && periodoDichiarato) continue;
            if (!vuoto(azienda + DT_MESI_RECUPERO_2015 + m - 1, 1))
                sindacatiMese(parametri, azienda, denuncia, 2015, m);
        }
    }
    if (periodoDichiarato) sindacatiMese(parametri, azienda, denuncia, anno, mese);
}

int fnLeggiTabEbs(int fondo, int anno, int mese, char* codiceDatore, char* codiceLavoratore) {
    isam::ArchivioAperto t(TABELLA_EBS, 'r', 'm');
    if (!t || t.selezionaChiave(CHIAVE_EBS_VALIDITA) != 0) return 0;
    Buffer b(t, LUNGHEZZA_MINIMA_EBS);
    b.r()[0] = 'S';
    core::salvaInt16(b.r() + EB_FONDO, static_cast<int16_t>(fondo));
    const int periodo = anno * 100 + mese;
    int trovato = 0;
    for (int rc = t.leggiDaChiave(b.record); rc == 0; rc = t.leggiSuccessivo(b.record)) {
        const char* r = b.r();
        if (r[0] != 'S' || intero(r, EB_FONDO) != fondo) break;
        if (intero(r, EB_ANNO) * 100 + intero(r, EB_MESE) > periodo) continue;
        if (codiceDatore != nullptr) std::memcpy(codiceDatore, r + EB_CODICE_DATORE, 4);
        if (codiceLavoratore != nullptr) std::memcpy(codiceLavoratore, r + EB_CODICE_LAVORATORE, 4);
        trovato = 1;
    }
    return trovato;
}

void sbCalcolaAliquoteNetteFondo(const char* fondo, char* aliquotaDatore,
                                 char* aliquotaLavoratore) {
    const Dec cento = Dec::daIntero(100);
    const Dec netto = cento - decimale(fondo + FO_DEDUZIONE);
    const Dec lavoratore = decimale(fondo + FO_ALIQUOTA_LAVORATORE);
    Dec::dividi((decimale(fondo + FO_ALIQUOTA_TOTALE) - lavoratore) * netto, cento)
        .salva(aliquotaDatore, LD);
    Dec::dividi(lavoratore * netto, cento).salva(aliquotaLavoratore, LD);
}

void sbPostaContributiFondo(const char* parametri, const char* mtele, const char* qualifica,
                            char latoLavoratore, const char* /*busta*/, const char* vociBusta,
                            int riga, const char* importi, int indiceImporto, const char* fondo,
                            const char* datiDipendente) {
    const Dec cento = Dec::daIntero(100);
    char campoDatore[LD], campoLavoratore[LD];
    sbCalcolaAliquoteNetteFondo(fondo, campoDatore, campoLavoratore);
    const Dec aliquotaDatore = decimale(campoDatore);
    const Dec aliquotaLavoratore = decimale(campoLavoratore);

    // The employee's side is declared under the bilateral-body codes of the fund's period.
    char codiceDatoreEbs[4], codiceLavoratoreEbs[4];
    std::memset(codiceDatoreEbs, ' ', 4);
    std::memset(codiceLavoratoreEbs, ' ', 4);
    const bool lato = latoLavoratore == 'S';
    if (lato) {
        const core::DataCivile d =
            core::dataDaNumero(core::caricaInt32(datiDipendente + DD_DATA_PERIODO));
        fnLeggiTabEbs(intero(fondo, FO_CODICE), d.anno, d.mese, codiceDatoreEbs,
                      codiceLavoratoreEbs);
    }
    const bool conCodiceDatoreEbs = lato && !vuoto(codiceDatoreEbs, 4);
    const bool conCodiceLavoratoreEbs = lato && !vuoto(codiceLavoratoreEbs, 4);

    // The part of the contribution that the pay item's own amount already carries.
    const bool conCarico = fondo[FO_INDICATORE] == '1' && !vuoto(fondo + FO_SECONDO_CODICE, 4) &&
                           indiceImporto >= 0 && indiceImporto < NUMERO_IMPORTI_CARICO;
    Dec caricoDatore, caricoLavoratore;
    if (conCarico) {
        const Dec importo = decimale(importi + IM_IMPORTO_CARICO + LD * indiceImporto);
        caricoDatore = Dec::dividi(importo * aliquotaDatore, cento);
        if (conCodiceLavoratoreEbs)
            caricoLavoratore = Dec::dividi(importo * aliquotaLavoratore, cento);
    }

    const Dec imponibile =
        decimale(vociBusta + VB_QUANTITA + LD * riga) * decimale(vociBusta + VB_VALORE + LD * riga);
    posta(parametri, mtele, qualifica, fondo + FO_CODICE_DATORE,
          Dec::dividi(imponibile * aliquotaDatore, cento) - caricoDatore);
    if (conCodiceDatoreEbs)
        posta(parametri, mtele, qualifica, codiceDatoreEbs,
              Dec::dividi(imponibile * aliquotaLavoratore, cento) - caricoLavoratore);
    if (!caricoDatore.zero())
        posta(parametri, mtele, qualifica, fondo + FO_SECONDO_CODICE, caricoDatore);
    if (conCarico && conCodiceLavoratoreEbs)
        posta(parametri, mtele, qualifica, codiceLavoratoreEbs, caricoLavoratore);
}

}  // namespace kal::filing
