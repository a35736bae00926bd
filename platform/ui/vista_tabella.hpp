#pragma once
// VistaTabella: the F5 look-up list over an archive. The records are read in key order from a
// start key; a record filter decides which are listed (and may rewrite the record's image), a line
// filler may write extra display columns after the record image, and the columns show parts of
// the line. The user chooses one line or leaves the list.
//
// Showing goes through the process-wide look-up presenter: a dialog in the desk, a scripted
// presenter in tests.

#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace kal::toolbox {
class AISRecord;
}

namespace kal::ui {

// Asked for every record read: 1 lists it, 0 skips it. The filter may rewrite the record's image;
// the archive itself is never written.
class IRecordRead {
  public:
    virtual ~IRecordRead() = default;
    virtual int OnRecordRead(toolbox::AISRecord& record) = 0;
};

// Asked for every line shown, with the line text (the record image) by reference.
class IFillLineNotify {
  public:
    virtual ~IFillLineNotify() = default;
    virtual void OnFillLine(std::string& Buffer) = 0;
};

struct ColonnaVista {
    std::string nome;
    std::string titolo;
    int offset;     // in the line
    int tipo;  // 0, 100 and 2100 text, 1 and 501 2-byte integer, 2 4-byte integer, 5 decimal, 6
               // date
    int lunghezza;  // bytes in the line
    int larghezza;  // display width in characters
    // The view's five flags; the first fixes the column to the start key.
    int opzioni[5];
};

class PresentatoreVistaTabella {
  public:
    virtual ~PresentatoreVistaTabella() = default;
    // Shows the lines (one text per column); the index of the chosen line, or -1 when the list
    // was left without a choice.
    virtual int mostra(const std::string& titolo, const std::string& testo,
                       const std::vector<ColonnaVista>& colonne,
                       const std::vector<std::vector<std::string>>& righe) = 0;
};

// The dialog of a list, not yet shown: the lines in a table whose first line is selected, OK and
// Cancel (a double click chooses). The caller owns it.
QDialog* creaDialogoVistaTabella(const std::string& titolo, const std::string& testo,
                                 const std::vector<ColonnaVista>& colonne,
                                 const std::vector<std::vector<std::string>>& righe,
                                 int righeVisibili, QWidget* genitore);

// Installs the presenter (null: the dialog). The caller keeps ownership.
void impostaPresentatoreVistaTabella(PresentatoreVistaTabella* presentatore);
PresentatoreVistaTabella& presentatoreVistaTabella();
// Whether a list can be shown: a presenter is installed, or the program runs with a screen (its
// application is a widget application). A program without either shows no list.
bool vistaTabellaMostrabile();

class VistaTabella {
  public:
    void AggiungiColonna(const std::string& nome, const std::string& titolo, int offset, int tipo,
                         int lunghezza, int larghezza, int opzione1 = 0, int opzione2 = 0,
                         int opzione3 = 0, int opzione4 = 0, int opzione5 = 0);
    void ImpostaTitolo(const std::string& titolo) { titolo_ = titolo; }
    // Keeps only the column `numero` (1 the first); a number past the columns keeps none.
    void TieniSoloColonna(int numero);
    void ImpostaPercorsoArchivio(const std::string& percorso) { percorso_ = percorso; }
    // At most this many lines are listed (0: no limit).
    void ImpostaMassimoRighe(int massimo) { massimo_ = massimo; }
    // Rows the list shows at once (0: the presenter's own height); every line is still listed.
    void ImpostaRighe(int righe) { righe_ = righe; }
    int Righe() const { return righe_; }
    void ImpostaFiltro(IRecordRead* filtro) { filtro_ = filtro; }
    void ImpostaRiempimento(IFillLineNotify* riempimento) { riempimento_ = riempimento; }
    // The archive key whose order the lines follow and from which the start key is read (-1,
    // the archive's primary key).
    void ImpostaChiave(int chiave) { numeroChiave_ = chiave; }
    int Chiave() const { return numeroChiave_; }

    // Shows the view over the archive (`percorso`, or the one set when empty) from the start key
    // held in `chiave` (a record image whose key fields are set, on the archive's primary key or
    // the key set with ImpostaChiave).
    // 0 when a line was chosen: `chiave` then holds the chosen record's image (as the filter
    // left it); 1 when the list was left without a choice; -1 when the archive cannot be read.
    // Only the records that hold the start key's bytes in the fixed columns are read into the list.
    // `vista` names the view definition: the view's columns are the ones added, or, when none was
    // added, those of the named definition; with neither no list is shown (-1).
    int Mostra(const std::string& vista, const std::string& percorso, std::string& chiave,
               const std::string& testo, int flag);

    const std::vector<ColonnaVista>& colonne() const { return colonne_; }
    const std::string& titolo() const { return titolo_; }
    const std::string& percorsoArchivio() const { return percorso_; }

    // The display text of a column of a line (texts trimmed, numbers and dates in the Italian
    // form); empty for a column past the line.
    static std::string testoColonna(const ColonnaVista& colonna, const std::string& riga);

  private:
    std::vector<ColonnaVista> colonne_;
    std::string titolo_, percorso_;
    int massimo_ = 0;
    int righe_ = 0;
    int numeroChiave_ = -1;
    IRecordRead* filtro_ = nullptr;
    IFillLineNotify* riempimento_ = nullptr;
};

}  // namespace kal::ui
