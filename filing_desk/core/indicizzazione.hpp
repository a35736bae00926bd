#pragma once
// Keyed collections of the desk (insertion order kept, keys without regard to letter case), the
// text index of everything a section shows (the editor's section search reads it from the index
// files) and the three-button toolbar above the sections' browse grids.

#include <QIcon>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QToolBar;
class QWidget;

namespace kal::desk {

// A set of keys, each its own item, in the order they were added.
class CollezioneChiavi {
  public:
    // False when the key is already there (the collection stays as it was).
    bool Aggiungi(std::string_view chiave);
    void Rimuovi(std::string_view chiave);
    bool Esiste(std::string_view chiave) const;
    const std::vector<std::string>& Elementi() const { return elementi_; }
    std::size_t Numero() const { return elementi_.size(); }
    void Svuota();

  private:
    static std::string normale(std::string_view chiave);
    std::vector<std::string> elementi_;
    std::unordered_map<std::string, std::size_t> indice_;
};

// The key tests on a collection that may be missing (null): any missing key answers false.
bool fnEsisteVoceIndice(const CollezioneChiavi* collezione, std::string_view chiave);
bool fnEsisteElementoCollezione(const CollezioneChiavi* collezione, std::string_view chiave);
void sbAggiungiElementoCollezione(CollezioneChiavi* collezione, std::string_view chiave);
void sbRimuoviElementoCollezione(CollezioneChiavi* collezione, std::string_view chiave);

// Adds to the index every text the section's child controls show: label captions (bordered
// labels excluded), titles of framed groups, button texts, visible tab captions, headers of the
// visible grid columns. Each becomes "prefix|text|n", n the first counter that makes it new; "&"
// is dropped; blank texts and an empty prefix add nothing.
void sbIndicizzaControlli(std::string_view prefisso, const QWidget& sezione,
                          CollezioneChiavi& indice);
// Writes the index file: "@STRINGS" then one line per item, in CP1252, each ended by CR LF; an
// existing file is replaced. False when the file cannot be written.
bool fnScriviFileIndice(const CollezioneChiavi& indice, const std::string& percorso);
// The text of that file.
std::string fnTestoFileIndice(const CollezioneChiavi& indice);

// The pictures of a toolbar, each under its own key (keys without regard to letter case), in the
// order they were added, with the size they are drawn at and whether their mask colour is used.
class ListaImmagini {
  public:
    struct Immagine {
        std::string chiave;
        QIcon icona;
    };
    void Svuota() { immagini_.clear(); }
    // False, with the list as it was, for an empty key or one already there.
    bool Aggiungi(std::string_view chiave, const QIcon& icona);
    // The picture under the key; null when there is none.
    const Immagine* Cerca(std::string_view chiave) const;
    const std::vector<Immagine>& Immagini() const { return immagini_; }
    int Altezza = 0;
    int Larghezza = 0;
    bool ConColoreMaschera = false;

  private:
    std::vector<Immagine> immagini_;
};

// True when the collection holds an item under the key and the item's key is not empty; a
// missing collection or key answers false. The toolbar's items are its actions, keyed by name.
bool fnEsisteOggettoConChiave(const ListaImmagini* lista, std::string_view chiave);
bool fnEsisteOggettoConChiave(const QToolBar* barra, std::string_view chiave);

// The pictures of a browse toolbar: the list emptied, 16 x 16 with the mask colour, then new,
// delete and change under the keys "Nuovo", "Elimina", "Modifica", in this order.
void sbCaricaImmaginiToolbarBrowse(ListaImmagini& lista);
// The toolbar above a browse grid: its actions keyed "Nuovo", "Modifica" and "Elimina" get the
// picture of the list under the same key (first every picture the toolbar showed from a list is
// taken away). Without a list, the pictures of new, change and delete.
void sbImpostaToolbarBrowse(QToolBar& barra, const ListaImmagini& lista);
void sbImpostaToolbarBrowse(QToolBar& barra);

}  // namespace kal::desk
