#pragma once
// ucLavMeImp: the page of the declaration file import on which the user names the fixed-width
// file to import ("AGGFILE" of the options record), typed or chosen with F5. On leaving the step
// the file must exist, and its file-name part is kept beside it ("AGGNOMEFILE") for the
// progress window.

#include <string>

#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {
class KalInput;
}

namespace kal::desk {

inline constexpr const char* NOME_PAGINA_IMPORT = "ucLavMeImp";

// Appends to the options record the path of the file to import and its file-name part.
void sbAggiungiCampiFileImport(toolbox::AISRecord& opzioni);
// The file the options name, as the page checks it and the import opens it: the path without
// blanks at either end, named the way the suite names files (a logical or a Windows path is the
// file under the data root).
std::string fnPercorsoFileImport(const toolbox::AISRecord& opzioni);

class ucLavMeImp : public ui::PaginaWizard {
  public:
    explicit ucLavMeImp(QWidget* genitore = nullptr);
    ~ucLavMeImp() override;

    void Record(toolbox::AISRecord* record) override;
    using PaginaWizard::Record;
    void Load() override;
    void OnStep() override;
    bool Validate() override;

    ui::KalInput* InputFile() const { return file_; }
    std::string Etichetta() const;

  private:
    void sbCollegaControlli(bool collega);
    void sbScegliFile();

    ui::KalInput* file_ = nullptr;
    QWidget* etichetta_ = nullptr;
};

}  // namespace kal::desk
