#pragma once
// ucDatiPart_TipSpoSpet: "Lavoratori sport spettacolo", the sport and entertainment worker's type
// of working relationship ("Tipo rapporto", a code of its list, may stay empty) and qualification
// code ("Codice qualifica", required, a code of the qualification table catlav) on his month's
// special-data record, each with its description beside it and F5 for its list; in the current
// month also the two lists of rows of tele_s: "Sala incisione - Brano" (kind "M", Ctrl+F8 and
// Ctrl+F7) and "Diritti - Compenso diritti" (kind "N", Shift+F8 and Shift+F7). The previous
// month's view shows the two fields alone and leaves the rows alone.

#include <string>

#include "filing_desk/editor/sezioni/sezione_elenco.hpp"

class QLabel;

namespace kal::desk::editor {

class ucDatiPart_TipSpoSpet : public BrowseSection {
  public:
    ucDatiPart_TipSpoSpet();

    void Show() override;
    void IUCGest_Refresh() override;
    bool AltriCampiCompilati(toolbox::AISRecord& record) override;
    void IUCGest_OnAzzeraCampi(toolbox::AISRecord& record) override;

    // The description beside the input of that place (0 "Tipo rapporto", 1 "Codice qualifica").
    QLabel* Descrizione(int indice) const;
    // Shows the description of the code of the field: -1 both, 0 the type, 1 the qualification.
    void sbAggiornaDescrizioni(int indice);
    // F5 in the input of that place: its list, from the code it holds.
    void sbListaTipoRapporto();
    void sbListaQualifiche();

    // The qualification table and its look-up key for a code: "A" and the code's two stored
    // bytes in a text of 1,024 blanks.
    static std::string fnPercorsoQualifiche();
    static std::string fnChiaveQualifica(long codice);

  protected:
    bool fnControlliSezione(cValidate& cVal) override;
    bool tastoSu(int codiceTasto, Qt::KeyboardModifiers modificatori) override;

  private:
    bool meseCorrente() const { return PeriodoSezione() == 0; }
    QLabel* descrizioni_[2] = {nullptr, nullptr};
};

}  // namespace kal::desk::editor
