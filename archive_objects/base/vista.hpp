#pragma once
// The view service the archive classes call to show a named view over an archive and take back
// the chosen record. The program installs its own; without one no view is shown and nothing is
// chosen (result 1), so a class used without a screen goes on with its record unchanged.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kal::archivi {

// A column the view reads without showing it (type 0, the display width its length), so that
// the record filter finds the field it tests.
struct ColonnaVista {
    std::string nome;
    int offset = 0;
    int lunghezza = 0;
};

// An archive a multi-record view reads beside its own, whose rows it joins to the view's rows:
// where it is, how it is read, which kind of its rows it takes, how its key is reached from the
// view's row and which of its fields are looked up. The four values of each key link and each
// looked-up field are read by the view library as that library defines them.
struct ArchivioCollegatoVista {
    std::string percorso;
    int32_t modo = 0;
    // The record kind taken, with the selection's own values; empty, every row.
    std::string tipoRecord;
    std::array<int32_t, 5> selezione{};
    std::vector<std::array<int32_t, 4>> legamiChiave;
    std::vector<std::array<int32_t, 4>> campiLetti;
    // Set once the definition is complete.
    bool attivo = false;
};

// A column the view shows when its definition gives none of its own: the record field, where it
// lies, its length and its type (the record field's: 0 text, 1 2-byte integer, 2 4-byte integer,
// 5 decimal, 6 date, 7 amount).
struct ColonnaMostrataVista {
    std::string nome;
    int offset = 0;
    int lunghezza = 0;
    int tipo = 0;
};

// Fills a view row from a row looked up in a linked archive (the archive's path, the view row's
// fields, the linked row's fields, whether a row was found).
using RigaCollegataVista =
    std::function<void(const std::string& archivio, std::vector<std::string>& rigaVista,
                       const std::vector<std::string>& rigaCollegata, bool trovata)>;

// What a class adds to a view: its hidden columns and the record filter (1 show, 0 hide; none
// installed when empty).
struct ImpostazioneVista {
    std::vector<ColonnaVista> colonne;
    std::function<int(const std::string& record)> filtro;
    // The columns shown by a view whose name has no definition: the class's key fields and its
    // leading descriptions.
    std::vector<ColonnaMostrataVista> colonneMostrate;
    // The view's title; empty, the view keeps its own.
    std::string titolo;
    // The one column of the view's definition shown, counted from 1 (0: all of them).
    int colonnaDefinizione = 0;
    // The archives joined to each row, in the order they are read, and what fills the view row
    // from each row found in them.
    std::vector<ArchivioCollegatoVista> archiviCollegati;
    RigaCollegataVista dopoLetturaCollegata;
};

// Shows the view `nomeVista` over the archive at `percorso` (key `chiave`, -1 the view's own),
// starting at the record in `buffer`; 0 when a record was chosen (then in `buffer`), any other
// value when none was.
using ServizioVista = std::function<int(const std::string& nomeVista, std::string& buffer,
                                        const std::string& percorso, int chiave,
                                        const ImpostazioneVista& impostazione)>;

// A static look-up list: a title, one column, the items; true when an item was chosen (its text
// in `scelta`, which comes in as the current value). Without one nothing is chosen.
using ServizioListaStatica =
    std::function<bool(const std::string& titolo, const std::string& colonna,
                       const std::vector<std::string>& voci, std::string& scelta)>;
void impostaServizioListaStatica(ServizioListaStatica servizio);
bool mostraListaStatica(const std::string& titolo, const std::string& colonna,
                        const std::vector<std::string>& voci, std::string& scelta);

// Installs the process-wide service; an empty one puts the default back.
void impostaServizioVista(ServizioVista servizio);
int mostraVista(const std::string& nomeVista, std::string& buffer, const std::string& percorso,
                int chiave, const ImpostazioneVista& impostazione = {});

}  // namespace kal::archivi
