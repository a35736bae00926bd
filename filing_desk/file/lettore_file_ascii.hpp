#pragma once
// Reading of the fixed-width declaration file: the lines become the sender lines and the
// companies with their workers, in the order the file gives them, before anything is written into
// an archive. A line whose key cannot make a company or a worker (a blank or unreadable tax code,
// a declaration month that does not exist) is refused with its line number and its field, and a
// refused company takes its workers with it, so the import never writes half a company.
//
// The file is read one line at a time, in bounded memory: a line is kept only up to its layout's
// length, whatever its size on disk. Lines end with CR LF or LF; a CR elsewhere is a character of
// the line, and a last line without its end still counts. A byte-order mark at the start of the
// file is passed over; texts are not transcoded (one byte is one column).

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/file_ascii.hpp"

namespace kal::desk::file_ascii {

using namespace pds::file_ascii;

enum class GenereRiga { Mittente, Azienda, FineAzienda, Lavoratore, Ignota };

// The kind of a line from its identifier: "AZI_END" in the first seven characters, otherwise
// "MIT_", "AZI_" or "IND_" in the first four, exactly as written.
GenereRiga genereRiga(std::string_view riga);

// One line of a known kind, laid out as its layout: cut to the layout's length, or padded with
// blanks when shorter, the tax codes already in upper case.
struct RigaFile {
    GenereRiga genere = GenereRiga::Ignota;
    int numero = 0;  // from 1
    std::string immagine;
};

// The values of a line's fields by their reading rules. None of them fails: a field that does not
// read under its rule gives 0 (or no date), as the file's producers expect.
std::string_view testo(const RigaFile& riga, const CampoRiga& campo);
// The text without the blanks around it, for names and descriptions.
std::string_view testoRidotto(const RigaFile& riga, const CampoRiga& campo);
int intero(const RigaFile& riga, const CampoRiga& campo);
core::Dec importo(const RigaFile& riga, const CampoRiga& campo);
core::Dec numero(const RigaFile& riga, const CampoRiga& campo);
// The day number (1 = 1 January 1900); 0 for no date.
int32_t data(const RigaFile& riga, const CampoRiga& campo);

// The conversions the rules use, over the field's characters.
int interoDaTesto(std::string_view caratteri);
// An amount: optional sign, digits, optional decimal comma and decimals, blanks around it; blank
// is 0. Nothing when the characters are anything else.
std::optional<core::Dec> importoDaTesto(std::string_view caratteri);
core::Dec numeroDaTesto(std::string_view caratteri);
int32_t dataDaTesto(std::string_view caratteri);

// A company line with the worker lines that belong to it.
struct AziendaFile {
    RigaFile riga;
    std::vector<RigaFile> lavoratori;
};

// A fact about one line for the import's report: a refused line, or a value read as 0 because it
// was not an amount.
struct Segnalazione {
    int riga = 0;
    std::string campo;
    std::string motivo;
};
// "Riga <n>: <field>: <reason>", the report's form of a fact.
std::string testoSegnalazione(const Segnalazione& s);

struct FileAscii {
    // The sender lines that stand outside a company, in file order.
    std::vector<RigaFile> mittenti;
    // The companies in file order, with their workers.
    std::vector<AziendaFile> aziende;
    // Lines refused, and those of a refused company.
    std::vector<Segnalazione> scarti;
    // Amounts that were not amounts: the line is kept and the value is 0.
    std::vector<Segnalazione> avvisi;
    int righe = 0;
};

FileAscii fnLeggiFileAscii(std::istream& file);
FileAscii fnLeggiFileAscii(std::string_view contenuto);

}  // namespace kal::desk::file_ascii
