/*
 * Runs the wage-survey calculations on a payslip record handed in by the caller, loading from the
 * archives the companion records that are not passed in. Two entries read those companions, let
 * the calculation work on the survey record in memory and rewrite it to 'rbuste'; the other two
 * hand figures back and write no archive. The module-wide currency flag is set before any archive
 * is read. A null payslip ends each entry without a calculation, and a failed step stops the two
 * rewriting entries with a negative code and a text that identifies the payslip.
 */
#include "payslip_engine/interfaccia/rilievo_salari_esportato.hpp"

#include <cstdio>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/modalita_web.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "platform/base/visualizzazione_euro.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;

// The archives' modes of the survey: read, read of the 4,096-byte S and building-fund data,
// rewrite.
constexpr int LEGGI = 1;
// Goes with buffers of twice DIMENSIONE_RECORD; the plain read mode is used with single-size ones.
constexpr int LEGGI_DATI = 5;
constexpr int RISCRIVI = 3;

// "Azienda [0001] (Dip. 7 - Anno 2024 - Mese 12 - Tipo 'B' - Num. 0) :\n   Errore in ..."
int errore(char* testo, int ditta, const char* busta, int esito, const char* motivo) {
    // The code goes back even when the caller wants no text. A caller that passes a buffer must
    // give it at least DIMENSIONE_TESTO_ERRORE_RILIEVO bytes, the limit at which the message is
    // cut.
    if (testo == nullptr) return esito;
    std::snprintf(testo, DIMENSIONE_TESTO_ERRORE_RILIEVO,
                  "Azienda [%04d] (Dip. %d - Anno %d - Mese %d - Tipo '%c' - Num. %d) :\n   %s",
                  ditta, pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_ANNO),
                  pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
                  pds::intero(busta, bu::BU_NUMERO), motivo);
    return esito;
}

// The flag depends on the company and on the payslip's year, and it stays set after the entry
// returns, so each entry sets it again for its own payslip.
void valutaAzienda(int ditta, const char* busta) {
    labor::svc4::fnSettaGestioneEuro_LireW32(ditta, pds::intero(busta, bu::BU_ANNO),
                                             &valoriModulo().flagValuta);
}

// A qualification that takes the contributions with a rate of the payslip in a further slot.
bool qualificaConAliquotaBusta(const char* busta) {
    std::vector<char> tabella(static_cast<std::size_t>(tq::tracciato.lunghezza), '\0');
    // This reader answers 1 on success, while the fnLAV readers below answer 0. A qualification
    // that cannot be read counts as not concerned, so the payslip is skipped without an error.
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, '2',
                                            "/usr/pag/base/tabqu", tabella.data(), 0) != 1)
        return false;
    if (pds::lettera(tabella.data(), tq::TQ_TIPO_CONTRIBUZIONE) != 'C') return false;
    // One 'P' in any slot is enough, but only under type 'C': type 'C' with flags ' ', 'P' gives
    // true, while another type with the same flags has already returned false.
    for (int i = 0; i < tq::TQ_FLAG_ULTERIORI.ripetizioni; ++i)
        if (pds::lettera(tabella.data(), tq::TQ_FLAG_ULTERIORI, i) == 'P') return true;
    return false;
}

}  // namespace

// Answers 0 both when the survey was rewritten and when the qualification does not call for it; -1
// to -4 tell which read failed and -5 that the rewrite did. The third argument is ignored.
int fnAdeguaBustaPagaRilSalariEsportato(char* busta, int ditta, int /*valore*/, char* testo) {
    if (busta == nullptr) return 0;
    valutaAzienda(ditta, busta);
    if (!qualificaConAliquotaBusta(busta)) return 0;
    namespace lf = labor::files;
    // Zeroed buffers owned by the vectors, so every early return below releases them.
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0'), altriDati(DIMENSIONE_RECORD, '\0'),
        nuovoConguaglio(DIMENSIONE_RECORD, '\0'), rbuste(DIMENSIONE_RECORD, '\0'),
        sbuste(2 * DIMENSIONE_RECORD, '\0'), busteCE(2 * DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), pds::intero(busta, bu::BU_ANNO),
                                                pds::intero(busta, bu::BU_DIPENDENTE), LEGGI,
                                                0) != 0)
        return errore(testo, ditta, busta, -1, "Errore in lettura archivio 'dip'");
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -2, "Errore in lettura archivio 'abuste' [D]");
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -3, "Errore in lettura archivio 'abuste' [E]");
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -4, "Errore in lettura archivio 'rbuste'");
    // A payslip without its S or building-fund data is left unadjusted.
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), LEGGI_DATI, 0) == 0 &&
        lf::fnLAVAccessoDatiArchivioBusteCE_W32(busta, busteCE.data(), LEGGI_DATI, 0) == 0)
        fnAdeguaBustaPaga_RilSalari(anagrafica.data(), ditta, busta, altriDati.data(),
                                    nuovoConguaglio.data(), rbuste.data(), sbuste.data(), 1,
                                    nullptr, busteCE.data());
    // Runs also when the S or building-fund data could not be read: the record then goes back with
    // the contents just read.
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), RISCRIVI, 0) != 0)
        return errore(testo, ditta, busta, -5, "Errore in scrittura archivio 'rbuste'");
    return 0;
}

// Here the caller supplies the S data, so only the employee record is loaded.
int fnDiCuiRateiAnnoPrecedenteEsportato(char* busta, int ditta, char* sbuste, int tipo) {
    if (busta == nullptr || sbuste == nullptr) return 0;
    valutaAzienda(ditta, busta);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    // There is no text buffer in this entry, so the reader's own non-zero code is returned as it
    // is.
    if (const int esito = labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), LEGGI, 0);
        esito != 0)
        return esito;
    // The type arrives as an int and is narrowed to the character the calculation expects: 66
    // becomes 'B'.
    return fnCalcolaDiCuiRateiAnnoPrecedente(busta, ditta, anagrafica.data(), sbuste,
                                             static_cast<char>(tipo));
}

// Unlike the first entry, this one does not look at the qualification, needs no building-fund data
// and leaves before the rewrite when the S data is absent.
int fnAdeguaBustaPagaTFRAnnoRilSalariEsportato(char* busta, int ditta, char* testo) {
    if (busta == nullptr) return 0;
    valutaAzienda(ditta, busta);
    namespace lf = labor::files;
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0'), altriDati(DIMENSIONE_RECORD, '\0'),
        nuovoConguaglio(DIMENSIONE_RECORD, '\0'), rbuste(DIMENSIONE_RECORD, '\0'),
        sbuste(2 * DIMENSIONE_RECORD, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), pds::intero(busta, bu::BU_ANNO),
                                                pds::intero(busta, bu::BU_DIPENDENTE), LEGGI,
                                                0) != 0)
        return errore(testo, ditta, busta, -1, "Errore in lettura archivio 'dip'");
    // The three companion reads share code -2, so only the text separates 'rbuste' from 'abuste'.
    // The codes are not those of the first entry: -3 here is the failed rewrite, there a failed
    // read.
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -2, "Errore in lettura archivio 'abuste'");
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -2, "Errore in lettura archivio 'rbuste'");
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, nuovoConguaglio.data(), LEGGI, 0) != 0)
        return errore(testo, ditta, busta, -2, "Errore in lettura archivio 'abuste'");
    // Without the S data the survey stays as stored.
    if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), LEGGI_DATI, 0) != 0) return 0;
    sbAdeguaBustaPaga_TFRAnno_RilSalari(busta, altriDati.data(), nuovoConguaglio.data(),
                                        rbuste.data(), sbuste.data(), anagrafica.data(), ditta);
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), RISCRIVI, 0) != 0)
        return errore(testo, ditta, busta, -3, "Errore in scrittura archivio 'rbuste'");
    return 0;
}

// When the payslip or the employee record is null, both output fields keep what the caller had in
// them.
void sbCalcolaContrCassaEdileRilSalariEsportato(char* busta, char* altriDati, char* anagrafica,
                                                int modo, char* quotaFondi, char* risultato,
                                                int ditta, char* busteCE) {
    // Set ahead of the null check, so the flag changes even when nothing is calculated. Web mode
    // forces -1; otherwise the display setting decides.
    valoriModulo().flagValuta = fnModalitaWeb() != 0 ? -1 : base::KalTestVisualizzaEuro();
    if (busta == nullptr || anagrafica == nullptr) return;
    // A stored payslip's company record, for the company's share of the old calculation.
    std::vector<char> recordDitta(DIMENSIONE_RECORD, '\0');
    // Filled by position, so the values must follow the field order of RecordRilievo.
    RecordRilievo r{nullptr, anagrafica, ditta,   busta, altriDati, nullptr,
                    nullptr, nullptr,    busteCE, modo,  nullptr};
    // The company record is attached only if its read succeeds. The structure then points into the
    // local vector, which has to outlive the calls below.
    if (fnLeggiArchivioBaseAzienda(ditta, recordDitta.data(), "pag", "ditte", 0) == 0)
        r.recordDitta = recordDitta.data();
    // The items are derived from the structure, so the company record must be attached before this
    // call.
    const VociRilievo voci = fnVociRilievoSalari(r);
    core::Dec fondi;
    const core::Dec elemento = sbCalcolaContrCassaEdile_RilSalari(r, voci, &fondi);
    // Each output is optional, and leaving one out does not change the other.
    if (risultato != nullptr) elemento.salva(risultato, 7);
    if (quotaFondi != nullptr) fondi.salva(quotaFondi, 7);
}

}  // namespace kal::payslip
