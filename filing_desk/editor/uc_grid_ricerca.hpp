#pragma once
// ucGridRicerca: the section search beside the editor's tree. It lists the texts of the work file
// the editor prepares (one line per text a section shows: "path~key|text|occurrence"), filters
// them by what the user types, and on a choice tells the editor which section to open and then,
// once that section is shown, on which tab pages the text lies.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "filing_desk/editor/righe_ricerca.hpp"

class QLineEdit;
class QTreeWidget;

namespace kal::desk::editor {

class ucGridRicerca : public QWidget {
  public:
    explicit ucGridRicerca(QWidget* genitore = nullptr);

    // Reads the work file (CP1252, one entry a line, "@STRINGS" headers and blank lines passed
    // over) and shows every entry; false when the file cannot be read.
    bool Carica(const std::string& percorso, QWidget* proprietario);
    // Forgets the entries and the typed text.
    void Reset();
    // The chosen entry: its section is asked for, then the place of its text in that section.
    void Conferma();

    bool Attivo() const { return attivo_; }
    void Attivo(bool attivo) { attivo_ = attivo; }
    // The object that holds the chosen text after a jump: the hosted section, or the editor.
    QObject* OggettoDestinazione() const { return destinazione_; }
    void OggettoDestinazione(QObject* oggetto) { destinazione_ = oggetto; }
    // Whether the last jump could leave the section it was in: the field is looked for only then.
    bool Disponibile() const { return disponibile_; }
    void Disponibile(bool disponibile) { disponibile_ = disponibile; }

    // The user's search text; the list keeps the entries whose text holds it (letter case aside).
    void Cerca(const QString& testo);
    int NumeroRisultati() const;
    // The entry shown in row `riga` (from 0) as "key|text|occurrence"; empty outside the list.
    std::string Risultato(int riga) const;
    void SelezionaRisultato(int riga);

    std::function<void(const std::string& chiave)> sezioneScelta;
    std::function<void(const std::string& testo)> campoScelto;
    std::function<void()> chiusura;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    using Voce = VoceRicerca;
    void mostraVoci();
    // The tab pages, outermost first, on which the n-th control showing the text lies inside the
    // target; empty when the text is not found or lies on no tab page.
    std::vector<int> pagineDelTesto(const Voce& voce) const;

    QLineEdit* txtCerca_ = nullptr;
    QTreeWidget* lstRisultati_ = nullptr;
    std::vector<Voce> voci_;
    QPointer<QObject> destinazione_;
    bool attivo_ = false;
    bool disponibile_ = true;
};

}  // namespace kal::desk::editor
