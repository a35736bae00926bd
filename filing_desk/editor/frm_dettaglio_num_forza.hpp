#pragma once
// "Dettaglio" of the company declaration's number of workers and workforce: for the company,
// month and INPS position of the company-month record, the workers the declaration engine counts
// or leaves out, with the reason, and for the workforce the full-time and part-time totals. The
// engine writes the list into a work archive of the work folder that the window makes and
// deletes again when it closes; nothing of the declaration changes.

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace kal::shell {
class ClsClientApplication;
}
namespace kal::toolbox {
class AISArchivio;
class AISRecord;
}  // namespace kal::toolbox

namespace kal::desk::editor {

class KalListView;

// The engine routines the window calls; by default bound to the engine library.
struct RoutineNumeroForza {
    int32_t (*fnDettaglioNumLav_ForzaAziendale_ElaboraW32)(const char* archivioLavoro,
                                                           int32_t azienda, int32_t anno,
                                                           int32_t mese, const char* posizione,
                                                           int32_t tipoElenco) = nullptr;
    int32_t (*fnDettaglioNumLav_ForzaAziendale_CalcolaTotaliW32)(int32_t azienda, int32_t anno,
                                                                 int32_t mese,
                                                                 const char* posizione,
                                                                 char* totale,
                                                                 char* totaleParziale) = nullptr;
};
const RoutineNumeroForza& routineNumeroForza();
// Tests install routines of their own; null goes back to the engine's.
void impostaRoutineNumeroForza(const RoutineNumeroForza* routine);

class frmDettaglioNumForza : public QDialog {
  public:
    static constexpr const char* ARCHIVIO_LAVORO = "unieme2_vis";

    explicit frmDettaglioNumForza(QWidget* genitore = nullptr);
    ~frmDettaglioNumForza() override;

    // The company-month record (ATANNO, ATMESE, ATMATRINPS are read), the company, the work
    // folder's context, and the list: 0 the number of workers, 1 the workforce with its totals.
    void Record(const toolbox::AISRecord* record) { record_ = record; }
    void CodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void ChildApp(shell::ClsClientApplication* contesto) { contesto_ = contesto; }
    void TipoCalcolo(int32_t tipo) { tipoCalcolo_ = tipo; }

    // Builds the list (and the totals) just before the window shows.
    void Form_Load();
    // Closes the work archive and deletes its files.
    void Form_Unload();

    KalListView* Lista() const { return lista_; }
    QLabel* Label1() const { return etichette_[0]; }
    QLabel* Label2() const { return etichette_[1]; }
    QLabel* KalDisplay(int indice) const { return indice == 1 ? totali_[0] : totali_[1]; }
    const std::string& PercorsoArchivio() const { return percorso_; }

  protected:
    void done(int esito) override;

  private:
    const toolbox::AISRecord* record_ = nullptr;
    int32_t codiceAzienda_ = 0;
    int32_t tipoCalcolo_ = 0;
    shell::ClsClientApplication* contesto_ = nullptr;
    KalListView* lista_ = nullptr;
    QLabel* etichette_[2] = {};
    QLabel* totali_[2] = {};
    std::unique_ptr<toolbox::AISArchivio> archivio_;
    std::unique_ptr<toolbox::AISRecord> riga_;
    std::string percorso_;
};

}  // namespace kal::desk::editor
