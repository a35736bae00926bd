#pragma once
// The tools' tests read the archives the generator wrote back as records of their layout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::prova_strumenti {

// Every record of an archive, in the order of its first key.
inline std::vector<pds::Record> leggiTutti(const std::string& logico, const pds::Tracciato& t) {
    std::vector<pds::Record> record;
    const int fd = isam::isamoo(env::percorsoReale(logico).c_str(), 'r', 'm');
    EXPECT_GE(fd, 0) << logico;
    if (fd < 0) return record;
    std::string r(static_cast<std::size_t>(t.lunghezza), '\0');
    isam::isamkey(fd, 0);
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        record.emplace_back(t, r);
    isam::isamcl(fd);
    return record;
}

}  // namespace kal::prova_strumenti
