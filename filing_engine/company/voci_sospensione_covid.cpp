/*
 * Posts again, in the current company declaration, the marked "QV" items of the months covered by
 * a suspension. The handler checks that a suspension row is due in the declaration's month, sets
 * the position number in the run parameters and starts the posting. The posting goes month by
 * month, collects the items of each from tele_da, and sends every one both to the DM10 items and
 * to the reconciliation of the declaration month.
 */
#include "filing_engine/company/voci_sospensione_covid.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company/aggiungi_voce_tele_ril.hpp"
#include "filing_engine/monthly/parametri_mensilizzazione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace da = pds::tele_da;
namespace mt = pds::mtele;

constexpr int AZIENDA_CODICE = 1;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int FINE_CHIAVE_PERIODO = 16;
// The reconciliation marker of the suspension items.
constexpr int MARCATORE_SOSPENSIONE = 255;
constexpr int SEGUITO = 3;

// The suspension row: active flag, start and end, and the months it is declared in.
constexpr int RIGA_ATTIVA = 14;
constexpr int RIGA_ANNO_INIZIO = 5;
constexpr int RIGA_MESE_INIZIO = 7;
constexpr int RIGA_ANNO_FINE = 9;
constexpr int RIGA_MESE_FINE = 11;
constexpr int RIGA_MESI = 128;
constexpr int RIGA_ANNI = 141;

// Sets the run parameters' position integer for its lifetime.
class PosizioneParametri {
  public:
    PosizioneParametri(char* parametri, int numero) : parametri_(parametri) {
        // The two bytes are kept raw, so the destructor puts back exactly what was there, whatever
        // the value.
        std::memcpy(salvata_, parametri + PAR_LAVORO_3, 2);
        core::salvaInt16(parametri + PAR_LAVORO_3, static_cast<int16_t>(numero));
    }
    ~PosizioneParametri() { std::memcpy(parametri_ + PAR_LAVORO_3, salvata_, 2); }
    // A copy would write the saved bytes back a second time, at the end of its own life.
    PosizioneParametri(const PosizioneParametri&) = delete;
    PosizioneParametri& operator=(const PosizioneParametri&) = delete;

  private:
    char* parametri_;
    char salvata_[2];
};

struct VoceQV {
    char codice[LUNGHEZZA_CODICE];
    char importo[campi::LUNGHEZZA_DECIMALE_CAMPO];
};

// The marked "QV" items with an amount of the month and position.
std::vector<VoceQV> vociMarcate(int azienda, int anno, int mese, const char* posizione) {
    std::vector<VoceQV> voci;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        // A failed open is reported and then yields an empty list, so the caller goes on to the
        // next month as if this one had no items.
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return voci;
    }
    std::vector<char> chiave(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    chiave[0] = 'Q';
    chiave[1] = 'V';
    core::salvaInt16(chiave.data() + da::DA_MESE.offset, static_cast<int16_t>(mese));
    core::salvaInt16(chiave.data() + da::DA_ANNO.offset, static_cast<int16_t>(anno));
    std::memcpy(chiave.data() + da::DA_POSIZIONE.offset, posizione, da::DA_POSIZIONE.lunghezza);
    // The prepared key stays untouched for the comparison, while this copy is overwritten by each
    // read.
    std::vector<char> r = chiave;
    // The walk ends at the first record whose leading 16 bytes differ from the prepared key, that
    // is, at another kind, month, year or position.
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_PERIODO) == 0;
         rc = archivio.leggiSuccessivo(r)) {
        if (r[da::DA_QV_246.offset] != 'X' ||
            campi::decimale(r.data(), da::DA_IMPORTO_QV.offset).zero())
            continue;
        VoceQV v;
        std::memcpy(v.codice, r.data() + da::DA_CODICE_QV.offset, LUNGHEZZA_CODICE);
        std::memcpy(v.importo, r.data() + da::DA_IMPORTO_QV.offset, sizeof v.importo);
        voci.push_back(v);
    }
    return voci;
}

}  // namespace

void sbVociSospensioneCovid(char* parametri, const char* recordAzienda, char* recordDenuncia,
                            const char* atele, int meseDenuncia, int annoDenuncia, int meseInizio,
                            int annoInizio, int meseFine, int annoFine) {
    const int azienda = core::caricaInt16(recordAzienda + AZIENDA_CODICE);
    // Keeps the declaration's own month out of the range. With a declaration of March 2021, an end
    // of April 2021 becomes February 2021; with one of January 2021, month 0 turns into December
    // 2020.
    if (annoFine == annoDenuncia && meseFine >= meseDenuncia) {
        meseFine = meseDenuncia - 1;
        if (meseFine == 0) {
            meseFine = 12;
            --annoFine;
        }
    }
    const char* posizione = atele + pds::atele::AT_POSIZIONE.offset;
    // Years are compared before months, so a range from November 2020 to February 2021 runs
    // through four months. A start later than the end posts nothing.
    for (int anno = annoInizio, mese = meseInizio;
         anno < annoFine || (anno == annoFine && mese <= meseFine);) {
        // The month's items are collected in full before the first of them is posted.
        for (const VoceQV& v : vociMarcate(azienda, anno, mese, posizione)) {
            VoceDM10 voce;
            // Initialisation comes before the code and amount are filled in, so that it cannot
            // overwrite them.
            sbInizializzaVoceDM10(&voce, parametri, recordDenuncia);
            std::memcpy(voce.Codice, v.codice, LUNGHEZZA_CODICE);
            std::memcpy(voce.Importo, v.importo, sizeof voce.Importo);
            // The reconciliation takes the amount below, spread over the position's records.
            voce.AggiornaQuadratura = 0;
            fnPostaVoceDM10(&voce);
            // The code is four bytes without a terminator; the string supplies the one that
            // c_str() needs.
            const std::string codice(v.codice, LUNGHEZZA_CODICE);
            // The item was read from a suspended month but is recorded under the declaration's
            // month and year.
            fnAggiungiVoceTeleRil(azienda, annoDenuncia, meseDenuncia, posizione,
                                  MARCATORE_SOSPENSIONE, codice.c_str(), v.importo, nullptr);
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
}

int fnGestisciSospensioneCovid(const char* riga, int indice, void* contesto) {
    auto* c = static_cast<ContestoSospensioneCovid*>(contesto);
    // The row itself must not be null: only the context is checked, and a missing one is passed
    // over like an inactive row.
    if (c == nullptr || riga[RIGA_ATTIVA] != 'S' || indice < 0) return SEGUITO;
    const int mese = core::caricaInt16(c->recordDenuncia + mt::MT_MESE.offset);
    const int anno = core::caricaInt16(c->recordDenuncia + mt::MT_ANNO.offset);
    // Months and years are parallel arrays of 2-byte values: index 2 reads the month at 132 and
    // the year at 145. Requiring both to match ties the posting to the declaration month planned
    // for that index.
    if (core::caricaInt16(riga + RIGA_MESI + 2 * indice) != mese ||
        core::caricaInt16(riga + RIGA_ANNI + 2 * indice) != anno)
        return SEGUITO;
    // This must stay a named local: it holds the position number until the function returns, after
    // the posting below, whereas an unnamed temporary would restore the old value before the
    // posting began.
    PosizioneParametri guardia(c->parametri, c->numeroPosizione);
    // The row stores year before month for both start and end, while the function takes month
    // before year, so the offsets here are not in ascending order.
    sbVociSospensioneCovid(
        c->parametri, c->recordAzienda, c->recordDenuncia, c->atele, mese, anno,
        core::caricaInt16(riga + RIGA_MESE_INIZIO), core::caricaInt16(riga + RIGA_ANNO_INIZIO),
        core::caricaInt16(riga + RIGA_MESE_FINE), core::caricaInt16(riga + RIGA_ANNO_FINE));
    return SEGUITO;
}

}  // namespace kal::filing
