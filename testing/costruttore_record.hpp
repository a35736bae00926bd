#pragma once
// Builds a record image of a catalogued layout by field name, for fixtures: it starts from the
// layout's empty record and fails the test on an unknown field, a value of the wrong kind or a
// value that does not fit its field.
//
//   auto r = CostruttoreRecord("buste").testo("BU_TIPO", "B").intero("BU_ANNO", 2024)
//                .decimale("BU_IMPONIBILE_CONTRIBUTI", "2000.00").dati();

#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptors/record.hpp"

namespace kal::testing {

class CostruttoreRecord {
public:
    explicit CostruttoreRecord(std::string_view layout);
    explicit CostruttoreRecord(const pds::Tracciato& tracciato);

    // Text fields are blank-padded; `ripetizione` picks the occurrence of a repeated field.
    CostruttoreRecord& testo(std::string_view campo, std::string_view valore, int ripetizione = 0);
    CostruttoreRecord& intero(std::string_view campo, long valore, int ripetizione = 0);
    CostruttoreRecord& decimale(std::string_view campo, std::string_view valore,
                                int ripetizione = 0);
    CostruttoreRecord& data(std::string_view campo, int anno, int mese, int giorno,
                            int ripetizione = 0);
    // Raw bytes at an offset, for fields the catalogue does not name.
    CostruttoreRecord& byte(int offset, std::string_view valore);

    // The image; empty when the layout is unknown.
    std::string dati() const { return record_ ? record_->immagine() : std::string(); }
    pds::Record& record() { return *record_; }

private:
    const pds::Campo* campo(std::string_view nome);

    std::optional<pds::Record> record_;
};

}  // namespace kal::testing
