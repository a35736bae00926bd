#pragma once
// The recovery codes of the public-sector pension section ("Recupero sgravi"): the code of the
// relief under which a contribution amount is taken back, "1" to "57" and "A" to "Y", each with
// its description (code, "|", description; a description's lines joined by CR LF).
//
// cVistaRecupero holds the table, for as long as it lives, also in a work archive of its own in
// the user's private temporary folder (a new unique name for each instance, removed when the
// instance ends): it checks a code, offers the two pick lists and renames its archive.
// fnValidaCodiceRecupero checks one code through an instance of its own.

#include <string>
#include <vector>

namespace kal::desk {

// Appends the 82 texts of the table, in table order.
void sbCaricaCodiciRecupero(std::vector<std::string>& codici);
// Empties the collection; nothing happens without one.
void sbSvuotaCodiciRecupero(std::vector<std::string>* codici);

class cVistaRecupero {
  public:
    // Builds and fills the archive; a failure is not told, and the instance lives on with what
    // was done (a code then counts as not found).
    cVistaRecupero();
    ~cVistaRecupero();
    cVistaRecupero(const cVistaRecupero&) = delete;
    cVistaRecupero& operator=(const cVistaRecupero&) = delete;

    // The look-up view over the archive ("pagrecv1" when no name is given) from the key in
    // `szBuffer`: 0 when a record was chosen, whose image then is in `szBuffer`. While a pick
    // list of the instance is on screen the answer is 0 at once and `szBuffer` stays.
    int ShowVistaExt(const std::string& sNomeVista, std::string& szBuffer);
    // The table as a static list ("Codici recupero contributi per sgravi"): true when a row was
    // chosen, its code and description then in the arguments. False at once while a pick list of
    // the instance is on screen.
    bool ShowVistaStatica(std::string& sCodice, std::string& sDescrizione);
    // Whether `Valore` is a code of the table; then `sDescrizione`, when given, gets its
    // description as the archive holds it (one line of at most 250 characters).
    bool ValidazioneValore(const std::string& Valore, std::string* sDescrizione = nullptr);
    // Gives the archive's files the name `sNewArcName` (no folder, no extension) in their folder;
    // false when the archive's files are not there. The archive's own name changes nothing.
    bool RenameArc(const std::string& sNewArcName);

    // The archive's path without extension.
    const std::string& PercorsoArchivio() const { return percorso_; }

  private:
    std::vector<std::string> codici_;
    std::string percorso_;
    bool occupato_ = false;
};

// Whether `codice` is a recovery code; then `descrizione` gets its description, else it stays.
bool fnValidaCodiceRecupero(const std::string& codice, std::string& descrizione);

}  // namespace kal::desk
