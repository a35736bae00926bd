/*
 * Two jobs are done here. For union representation, the payslips of a month are filtered by
 * position, each accepted one is appended to the temporary archive "sind_tmp" as a kind 'A'
 * record, and the kind 'B' groups of that archive are then written to tele_da as "SN" items
 * numbered after those already present. The temporary archive carries the data between the two
 * steps, so it is created, filled, read and deleted once per month, in that order. For bilateral
 * funds, a pay row's base is split into employer and worker shares, which are posted as separate
 * DM10 items. The two jobs share helpers but no state.
 */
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
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dati_periodo_fondo.hpp"
#include "platform/descriptors/home/importi_carico_fondo.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/riga_fondo.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabebs.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/codice_associazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace st = pds::sind_tmp;
namespace lf = labor::files;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
// Minimum working size for records whose stored length may be shorter; the buffers sized with it
// let fields beyond the stored end be read as blank or zero.
constexpr int LUNGHEZZA_RECORD = 2048;
namespace ab = pds::abuste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace td = pds::tele_da;
namespace eb = pds::tabebs;
namespace rfo = pds::riga_fondo;

// Length of both the association code and the union code, which travel side by side from the
// look-ups through "sind_tmp" to tele_da without a terminator.
constexpr int LUNGHEZZA_CODICE = 6;
// Union code given to a worker who pays no dues; the writing step recognises it again to drop
// groups that add nothing.
constexpr const char* SINDACATO_NESSUNO = "F99999";

// The repetition counts come from the record layouts, so the loops over unions and pay items
// follow a layout change by themselves.
constexpr int NUMERO_SINDACATI = ab::AB_SINDACATI.ripetizioni;
constexpr int NUMERO_VOCI = cb::CB_CODICE.ripetizioni;
constexpr int CODICE_TABELLA_CAUSA = ' ';

// Contract table: the association field of the contract's record of kind '1'.
constexpr const char* TABELLA_CONTRATTI = "/usr/pag/base/tabco";
constexpr int CODICE_TABELLA_CONTRATTI = '1';

// Union tables: the payroll's unions and their declared codes.
constexpr const char* TABELLA_SINDACATI = "/usr/pag/base/sindac";
constexpr int CODICE_TABELLA_SINDACATI = 'S';
constexpr const char* CODICI_SINDACATI = "/usr/lav/base/codsind";

// The members are declared a second time when the works council can be formed.
constexpr int ISCRITTI_MINIMI_RSA = 15;

// Upper bound for the amount index received by sbPostaContributiFondo; an index outside it means
// that no part of the contribution is already carried.
constexpr int NUMERO_IMPORTI_CARICO = pds::importi_carico_fondo::ICF_IMPORTO_CARICO.ripetizioni;

// Bilateral-code table.
constexpr const char* TABELLA_EBS = "/usr/pag/base/tabebs";
// Key selected by fnLeggiTabEbs before it reads. Its scan stops at the first record of another
// fund, so it needs an order that keeps the records of one fund together.
constexpr int CHIAVE_EBS_VALIDITA = 1;

// Spaces and zero bytes both count as blank, because the buffers are filled with either one. With
// n = 1 it tests a single flag.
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
    // Declared before `record`, which is built on this storage. The span keeps pointing here, so a
    // copied Buffer would still address the source's bytes: use it in place. With an archive
    // length of 40 and a minimum of 60, the vector has 60 bytes and the span 40, and the last 20
    // keep the fill character.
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
        // The cache key is the position number, while the record is read through the whole
        // payslip. A failed read is stored as an empty string, so it is not tried again for the
        // next payslips of that position.
        const int numero = pds::intero(busta, bu::BU_POSIZIONE_INPS);
        auto it = posizioni_.find(numero);
        if (it != posizioni_.end()) return it->second;
        std::vector<char> r(LUNGHEZZA_POSIZIONE_INPS, ' ');
        std::string codice;
        if (fnLeggiPosizioneINPS_Busta(azienda_, busta, r.data()) > 0)
            codice.assign(pds::posto(r.data(), pds::inps::IN_CODICE), LUNGHEZZA_POSIZIONE);
        return posizioni_.emplace(numero, std::move(codice)).first->second;
    }

    // The association code of the payslip's contract and level (blank when none).
    const std::string& associazione(const char* busta) {
        // Two contract characters followed by the level letter, so chiave[2] below is the level.
        // The same three characters serve as cache key and as search key of the contract table.
        std::string chiave(pds::posto(busta, bu::BU_CONTRATTO), 2);
        chiave += pds::lettera(busta, bu::BU_LIVELLO);
        auto it = associazioni_.find(chiave);
        if (it != associazioni_.end()) return it->second;
        std::vector<char> r(LUNGHEZZA_RECORD, ' ');
        std::memcpy(pds::posto(r.data(), pds::tabco::TC_CONTRATTO), chiave.data(),
                    pds::tabco::TC_CONTRATTO.lunghezza);
        pds::setLettera(r, pds::tabco::TC_LIVELLO, chiave[2]);
        // Starts as six blanks, which stay when the contract record is not found; callers take a
        // blank code as "look elsewhere".
        std::string codice(LUNGHEZZA_CODICE, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, TABELLA_CONTRATTI,
                                                r.data(), 0) == 1)
            labor::svc5::sbRiportaCodiceConfindustriaW32(
                pds::posto(r.data(), pds::tabco::TC_ASSOCIAZIONE), codice.data());
        return associazioni_.emplace(std::move(chiave), std::move(codice)).first->second;
    }

    // The declared code of union `numero` of the payroll's union table (blank when none).
    const std::string& sindacato(int numero) {
        auto it = sindacati_.find(numero);
        if (it != sindacati_.end()) return it->second;
        std::vector<char> r(pds::sindac::tracciato.lunghezza, ' ');
        // The blank code is cached as well, so a union without a declared code costs one look-up
        // per collection.
        std::string codice(LUNGHEZZA_CODICE, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(numero, 0, CODICE_TABELLA_SINDACATI,
                                                TABELLA_SINDACATI, r.data(), 0) == 1 &&
            !vuoto(pds::posto(r.data(), pds::sindac::SI_CODICE_INPS), 4))
            fnCodiceSindacatoUniemens(pds::posto(r.data(), pds::sindac::SI_CODICE_INPS),
                                      codice.data());
        return sindacati_.emplace(numero, std::move(codice)).first->second;
    }

    // The union number of a union-dues pay item (class "TRSIN"); 0 for any other item.
    int sindacatoVoce(int causale) {
        auto it = vociSindacali_.find(causale);
        if (it != vociSindacali_.end()) return it->second;
        std::vector<char> c(LUNGHEZZA_RECORD, ' ');
        int numero = 0;
        if (fnLeggiCausa(causale, c.data()) == 1) {
            const char* classe = pds::posto(c.data(), pds::causa::CA_CLASSE);
            // The character after "TRSIN" must be a space or a zero byte: a longer class that
            // merely begins with these letters is not a union-dues item.
            if (std::memcmp(classe, "TRSIN", 5) == 0 && (classe[5] == ' ' || classe[5] == '\0'))
                numero = pds::intero(c.data(), pds::causa::CA_SINDACATO);
        }
        return vociSindacali_.emplace(causale, numero).first->second;
    }

  private:
    int azienda_;
    // The methods return references into these maps. Inserting into a std::map does not move its
    // existing elements, so a reference stays valid while the Tabelle object lives, even after
    // further look-ups. The cached values belong to one company, hence one object per collection.
    std::map<int, std::string> posizioni_;
    std::map<std::string, std::string> associazioni_;
    std::map<int, std::string> sindacati_;
    std::map<int, int> vociSindacali_;
};

// The worker whose payslips are being read: master and supplementary data, read once.
struct Lavoratore {
    // Starts at -1 so that the first employee is read from the archives.
    int numero = -1;
    // True when both records were read. After a failure the buffers may still hold another
    // worker's data, so callers must test this before using them.
    bool letto = false;
    std::vector<char> anagrafica = std::vector<char>(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    std::vector<char> supplementare = std::vector<char>(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');

    void leggi(int azienda, int anno, int dipendente) {
        // Consecutive payslips of one employee reuse the data, and a failed read is not repeated
        // either. The comparison looks at the employee number alone, so one object must serve a
        // single company and year.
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
        const int numero = pds::intero(altriDati, ab::AB_SINDACATI, i);
        // Empty slots are passed over, and the first filled one decides. If its union has no
        // declared code, the later slots are not tried: the search moves on to the pay items.
        if (numero == 0) continue;
        const std::string& codice = tabelle.sindacato(numero);
        if (!vuoto(codice.data(), LUNGHEZZA_CODICE)) return codice;
        break;
    }
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int causale = pds::intero(vociBusta, cb::CB_CODICE, i);
        // A zero code ends the list of pay items.
        if (causale == 0) break;
        const int numero = tabelle.sindacatoVoce(causale);
        // The first dues item that names a union settles the result, even when the code found for
        // it is blank.
        if (numero != 0) return tabelle.sindacato(numero);
    }
    return std::string(LUNGHEZZA_CODICE, ' ');
}

// Records the payslip's worker under its pair of codes; nothing when the pair is incomplete.
void registraBusta(Tabelle& tabelle, const Lavoratore& lavoratore, const char* busta,
                   const char* altriDati, const char* vociBusta, int anno, int mese) {
    const char* supplementare = lavoratore.supplementare.data();
    // For both codes the payslip has precedence, through its contract or its union, and the
    // worker's supplementary data fill in only when the payslip gives a blank.
    std::string associazione = tabelle.associazione(busta);
    if (vuoto(associazione.data(), LUNGHEZZA_CODICE))
        associazione.assign(pds::testo(supplementare, da::DA_ASSOCIAZIONE));
    std::string sindacato = sindacatoBusta(tabelle, altriDati, vociBusta);
    if (vuoto(sindacato.data(), LUNGHEZZA_CODICE))
        sindacato.assign(pds::testo(supplementare, da::DA_SINDACATO_UNIEMENS));

    // The sum of the dues, not the presence of a union code, tells whether the worker counts as a
    // member. Dues of 0 with a union named still give F99999; dues of 12.50 with no union code
    // leave the worker out, since the money cannot be assigned to a union.
    Dec quote;
    for (int i = 0; i < NUMERO_SINDACATI; ++i)
        quote += pds::dec(altriDati, ab::AB_QUOTE_SINDACALI, i);
    if (vuoto(associazione.data(), LUNGHEZZA_CODICE)) return;
    if (quote.zero()) {
        sindacato = SINDACATO_NESSUNO;
    } else if (vuoto(sindacato.data(), LUNGHEZZA_CODICE)) {
        return;
    }

    std::vector<char> r(static_cast<std::size_t>(st::tracciato.lunghezza), '\0');
    pds::recordVuoto(st::tracciato, r.data());
    pds::setLettera(r, st::ST_TIPO, 'A');
    pds::setIntero(r.data(), st::ST_1, anno);
    pds::setIntero(r.data(), st::ST_3, mese);
    std::memcpy(pds::posto(r.data(), st::ST_CODICE_LAVORATORE),
                pds::posto(lavoratore.anagrafica.data(), pds::dip::DIP_CODICE_LAVORATORE),
                st::ST_CODICE_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r.data(), st::ST_21), associazione.data(), LUNGHEZZA_CODICE);
    std::memcpy(pds::posto(r.data(), st::ST_27), sindacato.data(), LUNGHEZZA_CODICE);
    // Any value other than 'S', blank included, is stored as 'N'.
    pds::setLettera(r, st::ST_40,
                    pds::lettera(supplementare, da::DA_FLAG_SINDACALE) == 'S' ? 'S' : 'N');
    fnAccodaSindTmp(r.data());
}

// Puts the payslip key at the first payslip of `dipendente` in `mese` of `anno`.
void chiaveBusta(std::vector<char>& b, int anno, int dipendente, int mese) {
    // Zeroing the whole buffer leaves the key parts after the month at their lowest value, so the
    // search lands on the first payslip of that month and not on a later one.
    std::fill(b.begin(), b.end(), '\0');
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
}

// The last progressive of the period's "SN" records of the position; 0 when none.
int ultimoProgressivoSN(isam::ArchivioAperto& archivio, const char* chiave) {
    Buffer b(archivio, LUNGHEZZA_RECORD);
    // Everything before the progressive is the fixed part of the key: type, period and position
    // must already be set in `chiave`. The progressive starts at 0 so that the search begins
    // before the first item of the group.
    std::memcpy(b.r(), chiave, td::DA_PROGRESSIVO.offset);
    pds::setIntero(b.r(), td::DA_PROGRESSIVO, 0);
    int ultimo = 0;
    for (int rc = archivio.leggiDaChiave(b.record); rc == 0;
         rc = archivio.leggiSuccessivo(b.record)) {
        if (std::memcmp(b.r(), chiave, td::DA_PROGRESSIVO.offset) != 0) break;
        ultimo = std::max(ultimo, pds::intero(b.r(), td::DA_PROGRESSIVO));
    }
    return ultimo;
}

// One month of the union step: a new "sind_tmp", collected, written and deleted.
void sindacatiMese(const char* parametri, const char* azienda, const char* denuncia, int anno,
                   int mese) {
    // The order matters: the collection returns at once when "sind_tmp" does not exist, the
    // writing step reads what the collection left there, and the deletion keeps the workers of one
    // month out of the next month's groups.
    fnCreaArchivioSindTmp();
    sbRaccogliSindacatiMese(parametri, denuncia, azienda, anno, mese);
    sbScriviSindacatiTeleDA(azienda, denuncia);
    sbCancellaArchivioTemp("sind_tmp");
}

// Posts one amount under one code. `codice` must supply four characters and needs no terminator.
// The amount is posted even when it is zero, so callers that want to skip zero amounts must test
// first.
void posta(const char* parametri, const char* mtele, const char* qualifica, const char* codice,
           Dec importo) {
    VoceDM10 voce;
    // The structure is cleared before initialisation so that the fields not set below hold zero
    // and not leftover stack content.
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    importo.salva(voce.Importo, LD);
    fnPostaVoceDM10(&voce);
}

}  // namespace

// Returns 1 when the code is found, 0 for a null argument or an unknown union, and -1 when the
// archive cannot be opened. `codice` is written only in the first case and gets no terminator, so
// callers fill it with blanks beforehand and can ignore the result.
int fnCodiceSindacatoUniemens(const char* sindacato, char* codice) {
    if (sindacato == nullptr || codice == nullptr) return 0;
    isam::ArchivioAperto a(CODICI_SINDACATI, 'r', 'm');
    if (!a) return -1;
    namespace cs = pds::codsind;
    Buffer b(a, cs::tracciato.lunghezza);
    pds::setLettera(b.r(), cs::CS_TIPO, 'A');
    std::memcpy(pds::posto(b.r(), cs::CS_SINDACATO), sindacato, cs::CS_SINDACATO.lunghezza);
    if (a.leggiEsatto(b.record) != 0) return 0;
    std::memcpy(codice, pds::posto(b.r(), cs::CS_CODICE_UNIEMENS),
                cs::CS_CODICE_UNIEMENS.lunghezza);
    return 1;
}

void sbRaccogliSindacatiMese(const char* parametri, const char* denuncia, const char* azienda,
                             int anno, int mese) {
    // Without the temporary archive there is nowhere to put the workers, so the payslips are not
    // read at all.
    if (!sindTmpPresente()) return;
    const int ditta = pds::intero(azienda, dt::DT_DITTA);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", ditta);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), percorso);
        return;
    }
    // Taken at the fixed position length, as Tabelle::posizione does, so that the two strings
    // compare equal with their padding included.
    const std::string posizioneDenuncia(pds::posto(denuncia, pds::mtele::MT_POSIZIONE),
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
        // The keys begin with type and year, so the first record that differs in either one ends
        // the payslips of the year.
        if (pds::lettera(p, bu::BU_TIPO) != 'B' || pds::intero(p, bu::BU_ANNO) != anno) break;
        const int dipendente = pds::intero(p, bu::BU_DIPENDENTE);
        const int meseBusta = pds::intero(p, bu::BU_MESE);
        if (meseBusta != mese) {
            // Moving on to the next employee would need number 32768, beyond a 16-bit value, so
            // the scan ends here.
            if (meseBusta > mese && dipendente >= INT16_MAX) break;
            // An earlier month means that this employee's wanted month may still follow; a later
            // one means that it has been passed. With month 5 wanted, employee 12 at month 1 leads
            // to key (12, 5), and employee 12 at month 8 leads to key (13, 5). Each jump goes
            // forward, so the loop cannot return to the same record.
            chiaveBusta(b, anno, meseBusta < mese ? dipendente : dipendente + 1, mese);
            rc = buste.leggiDaChiave(letto);
            continue;
        }
        const char genere = pds::lettera(p, bu::BU_GENERE);
        // The kind is tested before the two archive reads, which are skipped for other payslips. A
        // payslip whose other data or pay items cannot be read is passed over without a message.
        if ((genere == 'A' || genere == 'B') &&
            lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(p, altriDati.data(), lf::MODO_LEGGI,
                                                          ditta, 0) == 0 &&
            lf::fnLAVLeggiRecordCausaleWithPathNameW32(p, voci.data(), lf::MODO_LEGGI, ditta, 0) ==
                0) {
            lavoratore.leggi(ditta, anno, dipendente);
            // The failed read is tested first: the checks after it look at the master data, which
            // are meaningless when `letto` is false.
            const bool esclusa =
                !lavoratore.letto ||
                fnVerificaCampiBustaOpzioneN(lavoratore.anagrafica.data(), voci.data()) == 1 ||
                fnVerificaCampiBustaOpzioneS(lavoratore.anagrafica.data(), voci.data()) == 1 ||
                fnHaPosizioneINPSBusta(p) != 1;
            if (!esclusa) {
                const std::string& posizione = tabelle.posizione(p);
                // An unreadable position excludes the payslip. The position must equal the
                // declaration's own and, when the parameters carry a filter, the filter's too;
                // with a filter on another position nothing is collected.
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
    isam::ArchivioAperto sind(percorsoSindTmp(), 'r', 'm');
    if (!sind) return;
    const std::string nome = percorsoArchivioLav(pds::intero(azienda, dt::DT_DITTA), "tele_da");
    isam::ArchivioAperto da(nome, 'u', 'm');
    if (!da) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", da.errore(), nome);
        return;
    }
    // Template of the "SN" items: it holds the key fields common to every group. It is prepared
    // for the tele_da layout before those fields are set, because preparing it afterwards could
    // overwrite them.
    std::vector<char> base(
        static_cast<std::size_t>(std::max(da.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(base.data(), LUNGHEZZA_RECORD,
                                               td::tracciato.numeroLayout);
    std::memcpy(pds::posto(base.data(), td::DA_TIPO), "SN", td::DA_TIPO.lunghezza);
    std::memcpy(pds::posto(base.data(), td::DA_MESE), pds::posto(denuncia, pds::mtele::MT_MESE),
                td::DA_MESE.lunghezza);
    std::memcpy(pds::posto(base.data(), td::DA_ANNO), pds::posto(denuncia, pds::mtele::MT_ANNO),
                td::DA_ANNO.lunghezza);
    std::memcpy(pds::posto(base.data(), td::DA_POSIZIONE),
                pds::posto(denuncia, pds::mtele::MT_POSIZIONE), LUNGHEZZA_POSIZIONE);
    // Needs type, month, year and position in `base`, which form the prefix it searches. New items
    // continue the numbering: if the last one is 5, the first group written here becomes 6, and
    // existing items keep their keys.
    int progressivo = ultimoProgressivoSN(da, base.data());

    Buffer g(sind, st::tracciato.lunghezza);
    // The rest of the key is zero, so reading starts at the first 'B' record; the kind 'A' records
    // written by registraBusta are not read here.
    pds::setLettera(g.r(), st::ST_TIPO, 'B');
    std::string associazione;
    for (int rc = sind.leggiDaChiave(g.record); rc == 0; rc = sind.leggiSuccessivo(g.record)) {
        const char* r = g.r();
        if (pds::lettera(r, st::ST_TIPO) != 'B') break;
        // True for the first group of an association. The test looks at the previous record only,
        // so it relies on the groups of one association being adjacent in key order.
        const bool prima =
            associazione.empty() ||
            std::memcmp(associazione.data(), pds::posto(r, st::ST_21), LUNGHEZZA_CODICE) != 0;
        // Updated before the skip below, so a dropped group still counts as the previous one.
        // Groups (C1, F00010), (C1, F99999), (C2, F99999) give two items: the second is dropped,
        // while the third is kept because it is the only trace of C2.
        associazione.assign(pds::testo(r, st::ST_21));
        // A further group without union adds nothing to the association's representation.
        if (!prima && pds::inizia(r, st::ST_27, SINDACATO_NESSUNO)) continue;
        // A fresh copy for each group: the works council count is set only for some groups and
        // would otherwise carry over to the next item.
        std::vector<char> sn(base);
        char* s = sn.data();
        pds::setIntero(s, td::DA_PROGRESSIVO, ++progressivo);
        // The month the workers belong to, which can differ from the declaration's month in the
        // key: recovered months are filed under the period that declares them.
        pds::setIntero(s, td::TDASINANNO, pds::intero(r, st::ST_1));
        pds::setIntero(s, td::TDASINMESE, pds::intero(r, st::ST_3));
        std::memcpy(pds::posto(s, td::TDASINCONTR), pds::posto(r, st::ST_21), LUNGHEZZA_CODICE);
        std::memcpy(pds::posto(s, td::TDASINFEDER), pds::posto(r, st::ST_27), LUNGHEZZA_CODICE);
        const Dec iscritti = pds::dec(r, st::ST_IMPORTO);
        pds::setDec(s, td::TDASINNUM, iscritti);
        // Both conditions are needed: with the flag at 'S', 14 members give the first count alone,
        // while 15 give both.
        if (pds::lettera(r, st::ST_40) == 'S' && iscritti >= Dec::daIntero(ISCRITTI_MINIMI_RSA))
            pds::setDec(s, td::TDASINNUMRSA, iscritti);
        fnScriviRecord(da.handle(), sn.data(), nome.c_str());
    }
}

void sbVociSindacaliDenuncia(const char* parametri, const char* azienda, const char* denuncia) {
    // Companies not marked 'S' get no union items, recovered months included.
    if (pds::lettera(azienda, dt::DT_DATI_SINDACALI) != 'S') return;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    // Union data are declared from April 2015 on. Earlier periods can still be sent as recovered
    // months, through the block below.
    const bool periodoDichiarato = anno > 2015 || (anno == 2015 && mese >= 4);
    // Recovery happens in one period of 2015, the month set on the company, and covers the months
    // flagged there. With period 6 and flags on 4, 5 and 6, the loop handles 4 and 5, and month 6
    // is left to the last statement.
    if (anno == 2015 && pds::intero(azienda, dt::DT_MESE_RECUPERO_2015) == mese) {
        for (int m = 1; m <= 12; ++m) {
            // The period's own month is declared once: a second set of its groups would repeat
            // the same month, contract and union in the declaration.
            if (m == mese && periodoDichiarato) continue;
            if (!vuoto(pds::posto(azienda, dt::DT_MESI_RECUPERO_2015, m - 1), 1))
                sindacatiMese(parametri, azienda, denuncia, 2015, m);
        }
    }
    if (periodoDichiarato) sindacatiMese(parametri, azienda, denuncia, anno, mese);
}

// Finds the codes of a fund valid in a period. Returns 1 when an entry applies, 0 when none does
// or the table cannot be opened; in that case the outputs keep what the caller put there. Either
// output may be null when it is not wanted.
int fnLeggiTabEbs(int fondo, int anno, int mese, char* codiceDatore, char* codiceLavoratore) {
    isam::ArchivioAperto t(TABELLA_EBS, 'r', 'm');
    if (!t || t.selezionaChiave(CHIAVE_EBS_VALIDITA) != 0) return 0;
    Buffer b(t, eb::tracciato.lunghezza);
    pds::setLettera(b.r(), eb::EB_TIPO, 'S');
    pds::setIntero(b.r(), eb::EB_FONDO, fondo);
    // Year and month become one comparable number: March 2024 is 202403.
    const int periodo = anno * 100 + mese;
    int trovato = 0;
    for (int rc = t.leggiDaChiave(b.record); rc == 0; rc = t.leggiSuccessivo(b.record)) {
        const char* r = b.r();
        if (pds::lettera(r, eb::EB_TIPO) != 'S' || pds::intero(r, eb::EB_FONDO) != fondo) break;
        // Entries starting after the period are skipped, and each applicable one overwrites the
        // one before, so the last applicable in key order wins. For 202403 with entries 202301,
        // 202401 and 202501, the second one's codes are returned.
        if (pds::intero(r, eb::EB_ANNO) * 100 + pds::intero(r, eb::EB_MESE) > periodo) continue;
        if (codiceDatore != nullptr)
            std::memcpy(codiceDatore, pds::posto(r, eb::EB_CODICE_DATORE),
                        eb::EB_CODICE_DATORE.lunghezza);
        if (codiceLavoratore != nullptr)
            std::memcpy(codiceLavoratore, pds::posto(r, eb::EB_CODICE_LAVORATORE),
                        eb::EB_CODICE_LAVORATORE.lunghezza);
        trovato = 1;
    }
    return trovato;
}

// Splits the fund's total rate into employer and worker rates, both reduced by the deduction
// percentage. With total 10, worker 4 and deduction 10, the net factor is 90: the employer gets
// (10 - 4) x 90 / 100 = 5.4 and the worker 4 x 90 / 100 = 3.6. Each output needs room for one
// decimal field.
void sbCalcolaAliquoteNetteFondo(const char* fondo, char* aliquotaDatore,
                                 char* aliquotaLavoratore) {
    const Dec cento = Dec::daIntero(100);
    const Dec netto = cento - pds::dec(fondo, rfo::RFO_DEDUZIONE);
    const Dec lavoratore = pds::dec(fondo, rfo::RFO_ALIQUOTA_LAVORATORE);
    Dec::dividi((pds::dec(fondo, rfo::RFO_ALIQUOTA_TOTALE) - lavoratore) * netto, cento)
        .salva(aliquotaDatore, LD);
    Dec::dividi(lavoratore * netto, cento).salva(aliquotaLavoratore, LD);
}

// Posts the fund contribution of one pay row. Base 1000, rates 5.4 and 3.6, and a carried amount
// of 200 give, with all codes present, 54 - 10.80 = 43.20 under the employer's code, 36 - 7.20 =
// 28.80 under the first bilateral code, 10.80 under the fund's second code and 7.20 under the
// second bilateral code. The four add up to 90, that is 9% of the base.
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
    // Blanks stand for "no code": they remain when the worker's side is not requested or the table
    // has no entry for the period.
    std::memset(codiceDatoreEbs, ' ', 4);
    std::memset(codiceLavoratoreEbs, ' ', 4);
    const bool lato = latoLavoratore == 'S';
    if (lato) {
        // The employee's period data are read only when the worker's side is requested, and the
        // date there selects the table entry.
        const core::DataCivile d = core::dataDaNumero(
            pds::data(datiDipendente, pds::dati_periodo_fondo::DPF_DATA_PERIODO));
        fnLeggiTabEbs(pds::intero(fondo, rfo::RFO_CODICE), d.anno, d.mese, codiceDatoreEbs,
                      codiceLavoratoreEbs);
    }
    const bool conCodiceDatoreEbs = lato && !vuoto(codiceDatoreEbs, 4);
    const bool conCodiceLavoratoreEbs = lato && !vuoto(codiceLavoratoreEbs, 4);

    // The part of the contribution that the pay item's own amount already carries.
    const bool conCarico =
        pds::lettera(fondo, rfo::RFO_INDICATORE) == '1' &&
        !vuoto(pds::posto(fondo, rfo::RFO_SECONDO_CODICE), rfo::RFO_SECONDO_CODICE.lunghezza) &&
        indiceImporto >= 0 && indiceImporto < NUMERO_IMPORTI_CARICO;
    // Both stay zero unless a carried amount applies, so the subtractions below then leave the
    // full contribution.
    Dec caricoDatore, caricoLavoratore;
    if (conCarico) {
        const Dec importo =
            pds::dec(importi, pds::importi_carico_fondo::ICF_IMPORTO_CARICO, indiceImporto);
        caricoDatore = Dec::dividi(importo * aliquotaDatore, cento);
        // The worker's part is split off only when there is a code to post it under; otherwise it
        // stays inside the main amount.
        if (conCodiceLavoratoreEbs)
            caricoLavoratore = Dec::dividi(importo * aliquotaLavoratore, cento);
    }

    // The base is rate times quantity of the pay row. `riga` is not checked here, so it must be a
    // valid row of the payslip's items.
    const Dec imponibile =
        pds::dec(vociBusta, cb::CB_TARIFFA, riga) * pds::dec(vociBusta, cb::CB_QUANTITA, riga);
    // The carried part taken off here is posted again under the second code below, so the
    // employer's total does not change with the split.
    posta(parametri, mtele, qualifica, pds::posto(fondo, rfo::RFO_CODICE_DATORE),
          Dec::dividi(imponibile * aliquotaDatore, cento) - caricoDatore);
    if (conCodiceDatoreEbs)
        posta(parametri, mtele, qualifica, codiceDatoreEbs,
              Dec::dividi(imponibile * aliquotaLavoratore, cento) - caricoLavoratore);
    // A zero carried part produces no item of its own.
    if (!caricoDatore.zero())
        posta(parametri, mtele, qualifica, pds::posto(fondo, rfo::RFO_SECONDO_CODICE),
              caricoDatore);
    if (conCarico && conCodiceLavoratoreEbs)
        posta(parametri, mtele, qualifica, codiceLavoratoreEbs, caricoLavoratore);
}

}  // namespace kal::filing
