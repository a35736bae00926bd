#pragma once
// The agent's exclusive locks. Type 1 is a lock file ("upgsw_lock" keeps a second run of the
// product out, "lustorage" guards the product's update storage while publishing); type 2 is the
// update service's product lock, asked up to four times one second apart. A lock lives as long
// as its object.
//
// The lock file is held with flock(2), which the system releases when the holder ends however it
// ends: a lock left by a dead run never blocks the next one. Only a lock that this object holds
// is released and its file removed; a refused lock leaves the holder's file alone, and a failure
// to open the lock file counts as refused (the caller stops rather than running unguarded).

#include <cstdint>
#include <string>

namespace kal::update {

class UpdHlp;

class LockProcess {
  public:
    explicit LockProcess(UpdHlp* console = nullptr) : console_(console) {}
    ~LockProcess();
    LockProcess(const LockProcess&) = delete;
    LockProcess& operator=(const LockProcess&) = delete;

    // Takes the lock of kind `eLockType` (1 lock file, 2 product lock) on `sLockName`.
    bool Lock(std::int16_t eLockType, const std::string& sLockName);
    void UnlockProcess();

    std::int16_t LockType() const { return tipo_; }
    const std::string& LockName() const { return nome_; }

  private:
    bool InnerLockFile();
    bool InnerLockZoshare();
    void InnerUnlockFile();
    void InnerUnlockZoshare();

    UpdHlp* console_;
    std::int16_t tipo_ = 0;
    std::string nome_;
    int descrittore_ = -1;
    bool prodottoBloccato_ = false;
};

}  // namespace kal::update
