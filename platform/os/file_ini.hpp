#pragma once
// An INI file with sections: "[section]" lines, "name=value" lines under them, comment lines
// beginning with ';' or '#'. Section and value names are compared without regard to case; a
// section name may hold a backslash ("LAV\Settings"). Writing keeps the lines it does not touch,
// comments included, in their order. Saving goes through a temporary file in the same folder,
// renamed over the file, so that a failed save leaves the old file whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kal::os {

class FileIni {
  public:
    // Reads the file; false (and an empty content) when it cannot be read.
    bool Carica(const std::string& percorso);
    // Writes the content to the file, creating its folder; false when it cannot be written.
    bool Salva(const std::string& percorso) const;

    // The value, or nothing when the section or the name is absent.
    std::optional<std::string> Leggi(std::string_view sezione, std::string_view nome) const;
    // Sets the value, adding the section and the name when absent. False, and nothing changed,
    // for an empty name, a name holding '=' or a line break, or a value or section holding a
    // line break: they would turn into other lines of the file.
    bool Scrivi(std::string_view sezione, std::string_view nome, std::string_view valore);
    // Removes the value (every line of its name in the section); false when it was not there.
    bool Cancella(std::string_view sezione, std::string_view nome);

  private:
    struct Riga {
        std::string testo;  // the line as read or composed
        std::string nome;   // the value's name; empty for comments and blank lines
    };
    struct Sezione {
        std::string nome;  // empty for the lines before the first section
        std::vector<Riga> righe;
    };

    const Sezione* trova(std::string_view sezione) const;
    Sezione* trova(std::string_view sezione);

    std::vector<Sezione> sezioni_{Sezione{}};
};

}  // namespace kal::os
