#pragma once
// SchemaXdr: the export template of a file read as the tree of its element definitions, for the
// routines that work on a file the template wrote. An export map (see mappa_esportazione.hpp)
// defines each element once per place it may stand: its name, the parent it stands under, the
// order of the siblings, its decimals and, for the merge of two files, how two occurrences of it
// are merged:
//
//   <Sezione nome="Imponibile" decimali="0" unione="+"/>
//   <Sezione nome="SettimanaRetr" elemento="Settimana" unione="RM" chiavi="IdSettimana">
//
// `unione` is the merge rule: "+" adds the values, "R" merges the child elements, "RM" marks a
// repeatable element whose occurrences are told apart by `chiavi` (paths relative to the element,
// separated by ",", or "NOKEY"). A section that is an attribute of its parent defines no element.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kal::xml {

class ElementoXdr {
  public:
    const std::string& Nome() const { return nome_; }
    // The definition this one stands under; null for the root.
    const ElementoXdr* Padre() const { return padre_; }
    bool HaFigli() const { return !figli_.empty(); }
    const std::vector<const ElementoXdr*>& Figli() const { return figli_; }
    int Decimali() const { return decimali_; }
    const std::string& RegolaUnione() const { return regola_; }
    const std::string& Chiavi() const { return chiavi_; }
    // True when the template says how the element is merged.
    bool HaAttributiUnione() const { return !regola_.empty() || !chiavi_.empty(); }
    // The definitions that follow this one under the same parent, in template order.
    std::vector<const ElementoXdr*> Seguenti() const;

  private:
    friend class SchemaXdr;
    std::string nome_;
    const ElementoXdr* padre_ = nullptr;
    std::vector<const ElementoXdr*> figli_;
    int decimali_ = 0;
    std::string regola_;
    std::string chiavi_;
};

class SchemaXdr {
  public:
    // Loads the template file; false, with the reason in `errore`, when it cannot be read or holds
    // no one root section.
    bool Carica(const std::string& percorso, std::string& errore);
    bool CaricaDaTesto(std::string_view testo, std::string& errore);
    bool Caricato() const { return !definizioni_.empty(); }
    void Chiudi();

    // The definitions of the elements of that name, in template order; empty when none.
    const std::vector<const ElementoXdr*>& Definizioni(std::string_view nome) const;

  private:
    std::vector<std::unique_ptr<ElementoXdr>> definizioni_;
    std::unordered_map<std::string, std::vector<const ElementoXdr*>> perNome_;
};

}  // namespace kal::xml
