#pragma once
// The export map (`Mappa`): the tree of sections an export engine writes, loaded from a map file.
//
// A map file is an XML document of our own:
//
//   <MappaEsportazione>
//     <Sezione nome="DenunceMensili">
//       <Sezione nome="DatiMittente">
//         <Sezione nome="CFPersonaMittente" record="8" campo="CDCODFIS"/>
//       </Sezione>
//       <Sezione nome="PosContributiva">
//         <Sezione nome="Composizione" attributo="si"/>
//       </Sezione>
//       <Sezione nome="SettimanaRetr" elemento="Settimana" occorrenze="6" indice="n">
//         <Sezione nome="IdSettimana" record="5" campo="TRPROSET{n}"/>
//       </Sezione>
//     </Sezione>
//   </MappaEsportazione>
//
// The one top section is the document's root element. Children are listed in the order the
// document must hold them. `record` is the working record's layout number and `campo` its field;
// `occorrenze` (default 1, at most 999) the repetitions allowed; `indice` the placeholder letter of
// the section's occurrence number in the fields below it; `attributo="si"` makes a leaf an
// attribute of its parent's element; `elemento` names the element written when it is not the
// section's own name (the name written, either way, is an XML name: letters, digits, "_", "-"
// and ".", a letter or "_" first); `decimali` (0 to 5) the decimals an amount field is written with
// (INPS amounts are whole euro, "0"); `vuota="si"` writes a leaf without a value as an empty
// element (where the schema asks for an element that holds nothing). Sections nest at most
// `LivelliMassimiXml` levels.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "platform/xml/sezione_esportazione.hpp"

namespace kal::xml {

class MappaEsportazione {
  public:
    MappaEsportazione() = default;
    // A map taken from the ones the process keeps goes back to them.
    ~MappaEsportazione();
    MappaEsportazione(const MappaEsportazione&) = delete;
    MappaEsportazione& operator=(const MappaEsportazione&) = delete;

    // Loads the map file; false (and the map left empty) with the reason in `errore` when the file
    // cannot be read or is not a well-formed map. The process keeps the last map built from a
    // file: a later load of the same path with the same text takes a map of it in its state as
    // built (one a finished engine gave back, or else a copy) instead of reading the map again.
    bool Carica(const std::string& percorso, std::string& errore);
    // The same from a text already in memory.
    bool CaricaDaTesto(std::string_view testo, std::string& errore);

    bool Caricata() const { return radice_ != nullptr; }
    SezioneEsportazione* Radice() const { return radice_; }
    // The first section of that name in the map's document order; null when there is none.
    SezioneEsportazione* Sezione(std::string_view nome) const;
    // Every section of that name, in the map's document order.
    const std::vector<SezioneEsportazione*>& SezioniDiNome(std::string_view nome) const;
    int NumeroSezioni() const { return static_cast<int>(sezioni_.size()); }

  private:
    bool costruisci(const pugi::xml_document& doc, std::string& errore);
    // This map made a copy of `altra`, sections in their state as built.
    void copiaDa(const MappaEsportazione& altra);
    // The sections, the index by name and the root exchanged with `altra`'s.
    void scambia(MappaEsportazione& altra);
    // The index by hash made again from the sections by name.
    void indicizza();
    // A map given back after use, to its state as built: the sections of `modello`, the map it
    // was copied from, give the names; values, occurrences, switches and found fields are reset.
    void riportaA(const MappaEsportazione& modello);
    // Gives the sections taken from the process's maps back to it (kept for the next load while
    // the process's map is still the one they came from) and leaves this map empty.
    void restituisci();

    std::vector<std::unique_ptr<SezioneEsportazione>> sezioni_;
    std::map<std::string, std::vector<SezioneEsportazione*>, std::less<>> perNome_;
    // The same by hash, for the look-ups of every element written: the names are views of the
    // keys above.
    std::unordered_map<std::string_view, const std::vector<SezioneEsportazione*>*> indice_;
    SezioneEsportazione* radice_ = nullptr;
    // Which of the process's maps this one was taken from (0: none, it is this map's own).
    std::uint64_t generazione_ = 0;
};

}  // namespace kal::xml
