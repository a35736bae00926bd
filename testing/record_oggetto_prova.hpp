#pragma once
// The fields of a record object (the toolbox's record that the desk's forms and sections fill),
// read by the field's name.

#include <gtest/gtest.h>

#include <string>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::testing {

// The value of the named field as its text; a field the record lacks fails the test and reads
// empty.
inline std::string valore(const toolbox::AISRecord& record, const std::string& campo) {
    const toolbox::RecordField* f = record.Campo(campo);
    EXPECT_NE(f, nullptr) << "no field " << campo;
    return f != nullptr ? f->Valore() : std::string();
}

}  // namespace kal::testing
