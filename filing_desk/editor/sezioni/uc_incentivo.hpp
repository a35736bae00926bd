#pragma once
// ucIncentivo: the incentives and contribution exemptions of the worker's month. The incentives
// granted are rows of kind "V" of tele_rv (the incentive code, the body that funds it, the
// current and the arrears amounts), each written by frmInsModIncentivo and posted to the
// worker's reconciliation with its total, current plus arrears. The captions of the exemption
// amounts and of the running totals follow the record's exemption type and the incentive codes
// the list holds: the label of the incentive paid names the code in force, that of the recovery
// the recovery code, or loses its code where the exemption has none. The amounts of the hiring
// exemption (the month's in the column "Corrente", the earlier months' in the month grid, the
// running totals) are the fields the monthly computation fills, shown and edited here.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

class QLabel;
class QPushButton;

namespace kal::ui {
class KalInput;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk::editor {

// Where the editor's button "Vedi Informazioni aggiuntive" stands, in twips of the frame of the
// company-contribution detail button: level with that button, 120 to the right of it.
struct PosizioneAccantoAlPulsante {
    int32_t lTop = 0;
    int32_t lLeft = 0;
};
PosizioneAccantoAlPulsante fnPosizioneAccantoAlPulsante(int32_t left, int32_t width, int32_t top);

class ucIncentivo : public BrowseSection {
  public:
    ucIncentivo();

    void IUCGest_TerminaUSC() override;
    // Attaching first brings months 11 and 12 from the second month record, so that the grid
    // shows them.
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    // Reloads the list, brings months 11 and 12 again (no change of the record's), shows the
    // grids again and runs the enabling pass.
    void IUCGest_Refresh() override;

    // The incentive codes of the rows as the list last loaded them, in row order, four
    // characters each as stored (a blank code is four blanks).
    const std::vector<std::string>& CodiciIncentivo() const { return codici_; }
    // True when a row holds exactly this code (letter case counts).
    bool fnCodiceIncentivoPresente(const std::string& codice) const;

    // The caption of the exemption amount of row 1 to 6 ("Importo teorico" ... "Contrib. add.
    // soggetto").
    QString DidascaliaImporto(int riga) const;
    // The labels of the running totals: 0 the theoretical amount, 1 the company contributions,
    // 2 the incentive paid under the code in force, 3 the recovery.
    QLabel* EtichettaProgressivo(int n) const;
    QPushButton* cmdDettaglio() const { return cmdDettaglio_; }
    QPushButton* cmdDettaglioACAS() const { return cmdDettaglioACAS_; }
    // The grid of the month's amounts (column 8 "Corrente", rows 1 to 6) and the month grid
    // (columns 1 to 12, rows as the first grid's).
    ui::KalSpread* GrigliaCorrente() const { return grdCorrente_; }
    ui::KalSpread* GrigliaMesi() const { return grdMesi_; }
    // The inputs of the running totals, in the order of their labels.
    ui::KalInput* InputProgressivo(int n) const;

    // The frame "Esoneri e incentivi vari", which the editor makes the parent of its button, and
    // the button's place in it, beside "Dettaglio contributi azienda mese corrente".
    QWidget* cmdDatiRetrInfoAgg_getNewParent() const;
    void cmdDatiRetrInfoAgg_getPos(int32_t& lTop, int32_t& lLeft) const;

  protected:
    // The captions by exemption type, and "Dettaglio ACAS" up to June 2022.
    void sbAbilitaCampiSezione() override;
    // The row as posted: a copy carrying the row's total, current plus arrears.
    std::unique_ptr<toolbox::AISRecord> fnRigaPerQuadratura(
        int, const toolbox::AISRecord& riga) const override;

  private:
    void sbCaricaCodici();
    void sbEtichetteCodici(int tipo);
    std::string fnPrimoPresente(const char* primo, const char* secondo) const;
    void sbApriDettaglioContributi();
    // The additional-contribution cells by exemption type, and the recovery input.
    void sbAbilitaContributoAggiuntivo(int tipo);
    void sbCellaMeseCambiata(int colonna, int riga);

    std::vector<std::string> codici_;
    std::array<QLabel*, 6> righeImporti_{};
    std::array<QLabel*, 4> progressivi_{};
    std::array<ui::KalInput*, 4> inputProgressivi_{};
    ui::KalSpread* grdCorrente_ = nullptr;
    ui::KalSpread* grdMesi_ = nullptr;
    QPushButton* cmdDettaglio_ = nullptr;
    QPushButton* cmdDettaglioACAS_ = nullptr;
};

}  // namespace kal::desk::editor
