/*
 * Posts the employee's rectfrso recoveries of the month as at most two items, one for each type of
 * share. sbVociRectfrso settles the INPS position, sums the records through a callback of
 * fnScorriRectfrsoMese, reads the two item codes from the solidarity table and posts each total
 * that is not zero. A total whose code is blank goes to the list of tables instead of being
 * posted. The run parameters are changed during each posting and put back straight after by
 * DipendenteParametri.
 */
#include "filing_engine/tfr_funds/voci_rectfrso.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/posta_voce_codice.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"
#include "filing_engine/tfr_funds/rectfrso_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rectfrso.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace rs = pds::rectfrso;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_IMPORTO = 7;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int TABE_SOLIDARIETA = 'S';

// The run parameters' four integers of the person in work set from the employee while the
// recoveries are posted, and given back after.
class DipendenteParametri {
  public:
    // Each field is saved before it is overwritten. The parameter record must outlive this object,
    // which keeps just a pointer to it.
    DipendenteParametri(char* parametri, const char* dipendente) : parametri_(parametri) {
        for (int i = 0; i < 4; ++i) {
            salvati_[i] = pds::intero(parametri, *CAMPI[i]);
            pds::setIntero(parametri, *CAMPI[i], pds::intero(dipendente, *ORIGINI[i]));
        }
    }
    // Restoring in the destructor puts the old values back however the scope is left, so later
    // steps of the run do not see this employee's numbers.
    ~DipendenteParametri() {
        for (int i = 0; i < 4; ++i)
            pds::setIntero(parametri_, *CAMPI[i], salvati_[i]);
    }
    // A copy would write the saved values back a second time, possibly over newer ones, so copying
    // is ruled out.
    DipendenteParametri(const DipendenteParametri&) = delete;
    DipendenteParametri& operator=(const DipendenteParametri&) = delete;

  private:
    // CAMPI and ORIGINI are paired by index: an entry added or moved in one needs the same change
    // in the other, together with the count of 4 in the loops and in salvati_.
    static constexpr const pds::Campo* CAMPI[4] = {
        &pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1,
        &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3};
    static constexpr const pds::Campo* ORIGINI[4] = {
        &pds::dip::DIP_NUMERO, &pds::dip::DIP_CENTRO_COSTO, &pds::dip::DIP_CANTIERE,
        &pds::dip::DIP_POSIZIONE_INPS};
    char* parametri_;
    int salvati_[4];
};

// Blank and NUL are equally empty, which covers both the blank-filled start of the codes and a
// table field that was never written.
bool codiceVuoto(const char* c) {
    for (int i = 0; i < LUNGHEZZA_CODICE; ++i)
        if (c[i] != ' ' && c[i] != '\0') return false;
    return true;
}

}  // namespace

void sbVociRectfrso(char* parametri, const char* mtele, const char* /*azienda*/,
                    const char* dipendente, const char* busta, const char* qualifica, int* flag) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr) return;
    const int azienda = aziendaParametri(parametri);
    // A company with centralised positions is read with -1 in place of a position number, so the
    // search by the worker's position is not needed; otherwise a position that cannot be found
    // ends the work.
    const bool accentrata = fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1;
    int numeroPosizione = 0;
    if (!accentrata) {
        numeroPosizione =
            fnCercaPosizioneINPS_DaMatricola(azienda, pds::posto(mtele, pds::mtele::MT_POSIZIONE));
        if (numeroPosizione == 0) return;
    }
    Dec ante, post;
    int tabella = 0;
    const bool letto = fnScorriRectfrsoMese(parametri, dipendente,
                                            accentrata ? -1 : numeroPosizione, [&](const char* r) {
                                                const Dec importo = pds::dec(r, rs::RS_IMPORTO);
                                                // Type 'X' goes to the second total, and every other
                                                // type, blank included, to the first.
                                                if (pds::lettera(r, rs::RS_TIPO_QUOTA) == 'X')
                                                    post = post + importo;
                                                else
                                                    ante = ante + importo;
                                                // Each record overwrites the table number, so the
                                                // last one read decides the table for both totals.
                                                tabella = pds::intero(r, rs::RS_TABELLA);
                                            });
    if (!letto) return;
    const int numeroDipendente = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    // Recoveries that cancel out leave nothing to post, and the table is not read.
    if (ante.zero() && post.zero()) return;

    std::vector<char> tabe(LUNGHEZZA_RECORD, 0);
    char codici[2][LUNGHEZZA_CODICE];
    // The codes start blank, so a table that cannot be read leads to the same path as a table
    // without codes: the totals are listed, not posted.
    std::memset(codici, ' ', sizeof codici);
    if (labor::svc4::LeggiArchivioLire_Euro(tabella, 0, TABE_SOLIDARIETA, "/usr/pag/base/tabe",
                                            tabe.data(), 0) == 1) {
        std::memcpy(codici[0], pds::posto(tabe.data(), pds::tabe::TE_CODICE_TFR_ANTE),
                    LUNGHEZZA_CODICE);
        std::memcpy(codici[1], pds::posto(tabe.data(), pds::tabe::TE_CODICE_TFR_POST),
                    LUNGHEZZA_CODICE);
    }
    // The order must match that of the codes: index 0 is the total of the other types with the
    // ANTE code, index 1 the 'X' total with the POST code.
    const Dec* totali[2] = {&ante, &post};
    for (int q = 0; q < 2; ++q) {
        if (totali[q]->zero()) continue;
        if (codiceVuoto(codici[q])) {
            // The two totals are judged separately. With 100 in the first, 40 in the second and
            // just the first code present, 100 is posted and the table is listed for the 40.
            fnScriviListaTabelleSolidarieta(azienda, tabella, numeroDipendente);
            continue;
        }
        char importo[LUNGHEZZA_IMPORTO];
        totali[q]->salva(importo, LUNGHEZZA_IMPORTO);
        {
            // The inner block keeps the employee's values in the parameters for this one posting;
            // they are restored before the flag is touched.
            DipendenteParametri guardia(parametri, dipendente);
            sbPostaVoceCodiceImporti(parametri, mtele, busta, qualifica, codici[q], nullptr,
                                     importo, nullptr);
        }
        // The bit is added to those already set by the caller, and just when a posting was made; a
        // total that was merely listed leaves the flag as it was.
        if (flag != nullptr) *flag |= FLAG_VOCI_RECTFRSO;
    }
}

}  // namespace kal::filing
