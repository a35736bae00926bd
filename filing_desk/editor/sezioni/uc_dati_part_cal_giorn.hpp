#pragma once
// ucDatiPart_CalGiorn: the daily calendar of 2011 of the worker. The months to declare are
// ticked in a list; the days of the month shown are ticked in a grid of two blocks of sixteen
// days (week number on Saturdays, day, day's name, worked), a worked day painted light blue. An
// unticked month keeps no worked day. The section edits the editor's calendar record, to which
// it adds, when missing, one field per month flag and one per day of each month.

#include "filing_desk/editor/sezioni/cornice_sezione.hpp"

class QListWidget;
class QListWidgetItem;

namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

class ucDatiPart_CalGiorn : public SectionFrame {
  public:
    static constexpr int RIGHE = 16;

    ucDatiPart_CalGiorn();

    void IUCGest_Record(toolbox::AISRecord* record) override;
    using SectionFrame::IUCGest_Record;
    void Show() override;
    void IUCGest_Refresh() override;
    void IUCGest_sbAttachDetachCtls(bool bAttach) override;
    void IUCGest_TerminaUSC() override;

    QListWidget* ListaMesi() const { return lvwMesi_; }
    ui::KalSpread* Griglia() const { return griglia_; }
    // Shows month m (1-12) in the grid.
    void sbMostraMese(int mese);
    // The month's day field of the day ("TPCLAVFEB03").
    static std::string fnCampoGiorno(int mese, int giorno);
    static std::string fnCampoMese(int mese);

  private:
    void sbCaricaListaMesi();
    void sbAggiornaListaMesi();
    void sbColoraGiorno(const std::string& campo, int riga, int colonna);

    QListWidget* lvwMesi_ = nullptr;
    ui::KalSpread* griglia_ = nullptr;
    bool aggiornando_ = false;
};

}  // namespace kal::desk::editor
