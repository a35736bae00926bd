#pragma once
// Fixture support for the records that go with a payslip (other data, further data, pay items,
// detail rows, CIG events): they repeat the payslip's key after a kind of their own.

#include <cstring>
#include <string>
#include <string_view>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::filing::prova {

// The payslip's key from its year to its number: year, employee, month, kind and number.
inline std::string_view chiaveBusta(const std::string& busta) {
    namespace bu = pds::buste;
    return {pds::posto(busta.data(), bu::BU_ANNO),
            static_cast<std::size_t>(bu::BU_NUMERO.fine() - bu::BU_ANNO.offset)};
}

// Copies that key into `record`, whose own copy of the key begins at its field `anno`.
inline void copiaChiaveBusta(std::string& record, const pds::Campo& anno,
                             const std::string& busta) {
    const std::string_view chiave = chiaveBusta(busta);
    std::memcpy(pds::posto(record.data(), anno), chiave.data(), chiave.size());
}

}  // namespace kal::filing::prova
