#include "testing/archivi_prova.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::testing {

void creaArchivio(std::string_view layout, const std::string& percorso) {
    const pds::Tracciato* t = pds::trovaTracciato(layout);
    ASSERT_NE(t, nullptr) << "no layout named " << layout;
    creaArchivio(*t, percorso);
}

void creaArchivio(const pds::Tracciato& tracciato, const std::string& percorso) {
    const std::string reale = env::percorsoReale(percorso);
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(reale).parent_path(), e);
    const auto chiavi = pds::descrizioniChiavi(tracciato);
    ASSERT_GE(isam::ais_build(reale.c_str(), tracciato.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 'C'),
              0)
        << "archive " << percorso << ": error " << isam::get_iserrno();
}

void creaArchivio(const pds::Tracciato& tracciato, const std::string& percorso,
                  const std::vector<std::string>& records) {
    creaArchivio(tracciato, percorso);
    for (const std::string& r : records)
        ASSERT_EQ(aggiungiRecord(percorso, r), 0) << "archive " << percorso;
}

int aggiungiRecord(const std::string& percorso, const std::string& record) {
    const int fd = isam::isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) {
        ADD_FAILURE() << "archive " << percorso << " does not open: " << isam::get_iserrno();
        return isam::get_iserrno();
    }
    // A record of another length than the archive's is a fixture fault: it is reported and
    // never read past its end.
    const int lunghezza = isam::GetRecSize(fd);
    if (lunghezza != static_cast<int>(record.size())) {
        isam::isamcl(fd);
        ADD_FAILURE() << "record of " << record.size() << " bytes for " << percorso << " ("
                      << lunghezza << " bytes)";
        return -1;
    }
    const int rc = isam::isamwa(fd, record.data()) == 0 ? 0 : isam::get_iserrno();
    isam::isamcl(fd);
    EXPECT_EQ(rc, 0) << "record not added to " << percorso;
    return rc;
}

}  // namespace kal::testing
