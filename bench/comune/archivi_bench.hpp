#pragma once
// Archives of a benchmark's generated data root: an empty archive of a catalogued layout, and a
// writer that adds records through one open handle.
#include <string>
#include <string_view>

#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"

namespace kal::bench {

inline void creaArchivio(const std::string& percorso, std::string_view layout) {
    const pds::Tracciato* t = pds::trovaTracciato(layout);
    const auto chiavi = pds::descrizioniChiavi(*t);
    isam::ais_build(percorso.c_str(), t->lunghezza, 0, chiavi.data(),
                    static_cast<int>(chiavi.size()), 0);
}

class Scrittore {
  public:
    explicit Scrittore(const std::string& percorso)
        : fd_(isam::isamoo(percorso.c_str(), 'u', 'm')) {}
    ~Scrittore() { isam::isamcl(fd_); }
    Scrittore(const Scrittore&) = delete;
    Scrittore& operator=(const Scrittore&) = delete;
    void aggiungi(const std::string& r) { isam::isamwa(fd_, r.data()); }

  private:
    int fd_;
};

}  // namespace kal::bench
