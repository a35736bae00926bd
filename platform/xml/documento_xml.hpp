#pragma once
// Loading, indenting and writing XML documents the way the UniEmens files are laid out: a line
// break (CR LF) before each child element and two blanks per level, an element holding only text
// on one line, nothing around the root.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace kal::xml {

struct ErroreCaricamento {
    std::string messaggio;  // empty when the file was loaded
    int linea = 0;          // from 1
    int colonna = 0;        // from 1
};

// The most levels of elements a file read by the suite may nest: its own files nest about ten
// (a UniEmens file, an export map). A deeper file is refused when it is loaded, so that laying it
// out, which writes two blanks per level before every element and walks the levels one within
// the other, stays bounded by the file's size.
constexpr int LivelliMassimiXml = 256;

// The first element, in document order, that lies more than `livelli` levels below `nodo` (its
// children are at level 1); null when there is none. The walk keeps no stack of its own.
pugi::xml_node ElementoOltreLivelli(pugi::xml_node nodo, int livelli);

// Line and column (from 1) of the byte at `offset` of `testo` (the end when beyond it).
void PosizioneNelTesto(std::string_view testo, std::ptrdiff_t offset, int& linea, int& colonna);

// The bytes of the file, up to the end or to the first failed read (`completo` false then);
// false, and `testo` empty, when the file cannot be opened.
bool LeggiFileIntero(const std::string& percorso, std::string& testo, bool* completo = nullptr);

// Loads the file into `documento`; false with the reason and place when it cannot be read or
// parsed, or when it nests elements more than `LivelliMassimiXml` levels (the place is then the
// first element too deep, and the document is left empty).
bool CaricaFileXml(const std::string& percorso, pugi::xml_document& documento,
                   ErroreCaricamento& errore);

// Replaces the blank text between elements of the document with the layout above.
void IndentaDocumentoXml(pugi::xml_document& documento);
// The same for one element at `livello` (the root is at level 0).
void IndentaNodoXml(pugi::xml_node nodo, int livello);

// Writes the document as it stands (declaration, UTF-8, no layout of the writer's own) to a
// temporary file beside `percorso`, then renames it over `percorso`: a failed write leaves the old
// file whole. False with the reason in `errore`.
bool SalvaDocumentoXml(const pugi::xml_document& documento, const std::string& percorso,
                       std::string& errore);
// The same for a text already laid out.
bool ScriviFileXml(const std::string& percorso, const std::string& testo, std::string& errore);
// The same for a text in pieces, written one after the other.
bool ScriviFileXml(const std::string& percorso, std::initializer_list<std::string_view> parti,
                   std::string& errore);
// A work file that each write replaces and nothing reads back (a company's part of the file
// being built): the pieces one after the other, written over the file in place without waiting
// for the disk. Where the file cannot be opened so, as `ScriviFileXml`. False with the reason.
bool ScriviFileDiLavoro(const std::string& percorso, std::initializer_list<std::string_view> parti,
                        std::string& errore);

// The text of one element at `livello` in the layout above, with the line break and blanks that
// precede it in its parent.
std::string TestoNodoXml(pugi::xml_node nodo, int livello);
// The same text appended to `testo`, written straight from the tree, which stays as it is: the
// layout's breaks and blanks are not put into it. A subtree holding anything but elements and
// their texts goes through `TestoNodoXml` (and so is laid out in place).
void AccodaTestoNodoXml(pugi::xml_node nodo, int livello, std::string& testo);

}  // namespace kal::xml
