#include <QFileDialog>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "filing_desk/file/c_unione_tele.hpp"
#include "platform/ui/handle_finestra.hpp"
#include "platform/ui/testo_qt.hpp"

namespace kal::desk {

namespace {

// The suite's filter "XML Files (*.xml)|*.xml|All Files (*.*)|*.*" as the chooser's list: one
// entry per caption and pattern pair.
QString filtroQt(const std::string& filtro) {
    const QStringList parti = QString::fromStdString(filtro).split('|');
    QStringList voci;
    for (int i = 0; i + 1 < parti.size(); i += 2)
        voci << parti[i];
    return voci.join(";;");
}

// The desk's file chooser: modal on the owner window, asking before a file is overwritten.
class DialogoSalvataggioQt : public DialogoSalvataggio {
  public:
    std::string Scegli(const RichiestaSalvataggio& r, uint32_t proprietario) override {
        QFileDialog dialogo(ui::finestraDi(proprietario), ui::daAnsi(r.titolo),
                            QString::fromStdString(r.cartellaIniziale), filtroQt(r.filtro));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setDefaultSuffix(QString::fromStdString(r.estensione).remove(0, 1));
        dialogo.selectFile(ui::daAnsi(r.nomeProposto));
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
        return dialogo.selectedFiles().front().toStdString();
    }
};

DialogoSalvataggio* installato = nullptr;

}  // namespace

void impostaDialogoSalvataggio(DialogoSalvataggio* dialogo) {
    installato = dialogo;
}

DialogoSalvataggio& dialogoSalvataggio() {
    static DialogoSalvataggioQt predefinito;
    return installato != nullptr ? *installato : predefinito;
}

}  // namespace kal::desk
