#pragma once
// A temporary suite installation for one test: a program root with its settings file, a data root
// ("PathARC") and a work folder ("HOME"), all below one fresh folder that is removed at the end.
// The settings, the program root and the current company folder of the process are restored.
//
// The folder lies on the machine's memory-backed folder when it has one (/dev/shm), so that a
// suite that writes gigabytes of archives is bound by the processor, not by the disk; a test of
// durability asks for a real disk. The system's temporary folder of the process (TMPDIR, where the
// engines put their work archives) points inside the root while it lives, so that two tests
// running at once never share a temporary archive.

#include <string>

namespace kal::testing {

class RadiceTemporanea {
public:
    // With `modelli` the empty-archive templates of every catalogued layout are generated into
    // the template folders of the data root. The data files the product ships (data/ of the
    // source tree) are copied into the data root.
    enum class Supporto { Memoria, Disco };
    explicit RadiceTemporanea(bool modelli = false, Supporto supporto = Supporto::Memoria);
    ~RadiceTemporanea();
    RadiceTemporanea(const RadiceTemporanea&) = delete;
    RadiceTemporanea& operator=(const RadiceTemporanea&) = delete;

    const std::string& cartella() const { return cartella_; }
    const std::string& programmi() const { return programmi_; }
    const std::string& dati() const { return dati_; }
    const std::string& home() const { return home_; }

    // The real folder of a logical folder ("/usr/lav/0001"), created when missing.
    std::string cartellaDati(const std::string& logica) const;

private:
    std::string cartella_, programmi_, dati_, home_;
    std::string tmpdirPrecedente_;
    bool tmpdirImpostato_ = false;
};

}  // namespace kal::testing
