#pragma once
// "Elenco lavoratori OTD" / "Elenco lavoratori OTI": the agricultural workers of one kind that the
// company declaration section counted into its work archive (tax code, surname, name), in tax
// code order. It only reads the work archive; the section keeps and deletes it.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

namespace kal::toolbox {
class AISArchivio;
class AISRecord;
class PdsDescrittore;
}  // namespace kal::toolbox
namespace kal::shell {
class ClsClientApplication;
}

namespace kal::desk::editor {

struct GuidaHtml;
class KalListView;

class frmDettaglioOtdOti : public QDialog {
  public:
    explicit frmDettaglioOtdOti(QWidget* genitore = nullptr);
    ~frmDettaglioOtdOti() override;

    // Kept for the caller; the window does not use them.
    void Record(toolbox::AISRecord* record) { record_ = record; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    shell::ClsClientApplication* ChildApp() const { return contesto_; }
    void Pds(const toolbox::PdsDescrittore* pds) { pds_ = pds; }
    const toolbox::PdsDescrittore* Pds() const { return pds_; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    // F1 help of the focused control.
    void HtmlHelp(GuidaHtml* guida) { guida_ = guida; }
    // 1 OTD, 2 OTI (any other kind lists nobody); the work archive's path.
    void TipoCalcolo(int32_t tipo) { tipo_ = tipo; }
    void PathTemp(std::string percorso) { percorso_ = std::move(percorso); }
    void Form_Load();
    KalListView* Lista() const { return lista_; }

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    toolbox::AISRecord* record_ = nullptr;
    shell::ClsClientApplication* contesto_ = nullptr;
    const toolbox::PdsDescrittore* pds_ = nullptr;
    GuidaHtml* guida_ = nullptr;
    int32_t codiceAzienda_ = 0;
    int32_t tipo_ = 1;
    std::string percorso_;
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    KalListView* lista_ = nullptr;
};

}  // namespace kal::desk::editor
