#pragma once
// The table view over an archive (`VistaTabella`): the records are read in the order of one key,
// each passes through the record-read callback, which leaves it out or lets it be listed as the
// callback leaves its image, and the user picks one of the listed lines. Showing goes through the
// process-wide presenter the program installs; without one no line is chosen (result 1), so a
// class used without a screen goes on with its record unchanged.

#include <string>
#include <vector>

namespace kal::archivi {

// Asked for every record the view reads, with its image: 1 lists it (with the image as the
// callback leaves it, which may be longer than the archive's record), 0 leaves it out.
class IRecordRead {
  public:
    virtual ~IRecordRead() = default;
    virtual int OnRecordRead(std::string& immagine) = 0;
};

// One column: the field it shows, its caption, where the field lies in a line, how many
// characters it shows, its kind (a base, 500 for the code and 100 for the others, plus the
// field's type number) and whether it is shown.
struct ColonnaVistaTabella {
    std::string campo;
    std::string titolo;
    int offset = 0;
    int lunghezza = 0;
    int lunghezzaVisualizzata = 0;
    int tipo = 0;
    bool visibile = true;
};

// What a view shows: its title, its columns, the listed lines (record images, in key order), the
// rows shown at once and the line at which it opens (-1 none). The index of the chosen line, -1
// when the view was left without a choice.
class PresentatoreVistaTabella {
  public:
    virtual ~PresentatoreVistaTabella() = default;
    virtual int mostra(const std::string& titolo, const std::vector<ColonnaVistaTabella>& colonne,
                       const std::vector<std::string>& righe, int righeVisibili,
                       int rigaIniziale) = 0;
};
// Installs the presenter (null: none; the caller keeps ownership).
void impostaPresentatoreVistaTabella(PresentatoreVistaTabella* presentatore);

class VistaTabella {
  public:
    void ImpostaTitolo(std::string titolo) { titolo_ = std::move(titolo); }
    void AggiungiColonna(ColonnaVistaTabella colonna) { colonne_.push_back(std::move(colonna)); }
    void ImpostaPercorsoArchivio(std::string percorso) { percorso_ = std::move(percorso); }
    // The key whose order the lines follow.
    void ImpostaNumeroChiave(int chiave) { chiave_ = chiave; }
    void ImpostaNumeroRighe(int righe) { righe_ = righe; }
    // The callback the records pass through (null: every record is listed as read).
    void ImpostaRecordRead(IRecordRead* callback) { callback_ = callback; }
    // The record at whose key the view opens: the first listed line at or after it in key order.
    void ImpostaBufferIniziale(std::string buffer) { iniziale_ = std::move(buffer); }

    // 0 when a line was chosen (its image then in BufferScelto), 1 when none was, -1 when the
    // archive cannot be read.
    int Mostra();
    const std::string& BufferScelto() const { return scelto_; }

    const std::string& Titolo() const { return titolo_; }
    const std::vector<ColonnaVistaTabella>& Colonne() const { return colonne_; }
    const std::string& PercorsoArchivio() const { return percorso_; }
    int NumeroChiave() const { return chiave_; }
    int NumeroRighe() const { return righe_; }

  private:
    std::string titolo_;
    std::vector<ColonnaVistaTabella> colonne_;
    std::string percorso_;
    int chiave_ = 0;
    int righe_ = 0;
    IRecordRead* callback_ = nullptr;
    std::string iniziale_;
    std::string scelto_;
};

}  // namespace kal::archivi
