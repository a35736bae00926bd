#pragma once
// ucLavMenSt: the page of the UniEmens file merge job on which the user names the two to ten
// files to merge, one a row of a grid ("AGGFILE" 1 to 10 of the options record), and whether only
// the company part is merged (TMPCEVID "S"). A row can be filled only once the row above it is;
// a row emptied closes its gap. On leaving the step each named file must exist, and its file name
// is kept beside its path ("AGGNOMEFILE" n) for the merge's report.

#include <string>

#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalCheck;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk {

inline constexpr const char* NOME_PAGINA_UNIONE = "ucLavMenSt";

// Appends to the options record the path and the file-name part of each of the ten files to
// merge: "AGGFILE1", "AGGNOMEFILE1", ..., "AGGNOMEFILE10", at the offsets the merge reads.
void sbAggiungiCampiFileDaUnire(toolbox::AISRecord& opzioni);

class ucLavMenSt : public ui::PaginaWizard {
  public:
    explicit ucLavMenSt(QWidget* genitore = nullptr);
    ~ucLavMenSt() override;

    void Record(toolbox::AISRecord* record) override;
    using PaginaWizard::Record;
    void Load() override;
    bool Validate() override;

    ui::KalSpread* Griglia() const { return griglia_; }
    ui::KalCheck* SoloAziendale() const { return soloAziendale_; }
    // Whether the file cell of row n (1 to 10) takes input.
    bool RigaAbilitata(int n) const;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void sbCollegaControlli(bool collega);
    void sbAbilitaRigheFile();
    void sbCompattaElencoFile();
    void sbScegliFile(int riga);
    std::string file(int n) const;
    void impostaFile(const char* nome, int n, const std::string& valore);

    ui::KalCheck* soloAziendale_ = nullptr;
    ui::KalSpread* griglia_ = nullptr;
};

}  // namespace kal::desk
