#pragma once
// The local update service as the agent reaches it: the update helper (its ten properties and
// nine calls) and the console's product lock. The service itself is outside the system; the
// production form speaks JSON over HTTP to the service's address, one POST per call.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kal::update {

// One update of the service's queue, zero-based: 0 package path, 1 description, 2 update key,
// 3 version, 4 size in bytes and 5 SHA-256 of the package as the service downloaded it (empty
// when the service gives none), 6 document path, 7 status (0 missing, 1 available, 2 queued,
// 3 downloading), 9 long description.
using QueueEntry = std::vector<std::string>;
inline constexpr std::size_t ELEMENTI_VOCE_CODA = 10;
inline const std::string& ElementoVoce(const QueueEntry& voce, std::size_t indice) {
    static const std::string vuoto;
    return indice < voce.size() ? voce[indice] : vuoto;
}

// The product's module table: module name and version (3 + 3 + 5 digits), one pair a module.
using ModuleTable = std::vector<std::pair<std::string, std::string>>;

class UpdHlp {
  public:
    virtual ~UpdHlp() = default;

    std::string Brand, ProductCode, CodCliente, VOKProdCode, LineCode, Extension, ProductNumber,
        AuxPath, UpdatesPath;
    std::int16_t UpdateType = 0;

    virtual void VOKSetAddress(const std::string& indirizzo) = 0;
    // 0 when the service answered.
    virtual int VOKPing() = 0;
    virtual std::string VOKGetShare() = 0;
    // Below 0: refused. A failure to reach the service raises.
    virtual int VOKSetProductVersion(const ModuleTable& moduli) = 0;
    virtual bool UPDServer(const ModuleTable& moduli, bool attesa) = 0;
    virtual bool UPDServerQueued(const ModuleTable& moduli, bool attesa) = 0;
    virtual std::vector<QueueEntry> VOKGetQueueInfo(bool a, bool b, bool c,
                                                    const ModuleTable& moduli) = 0;
    virtual void VOKDeleteFile(const std::string& percorso) = 0;
    virtual bool VOKIsDownloadInProgress() = 0;

    // The console's product lock: 0 when granted.
    virtual int Lock(const std::string& prodotto) = 0;
    virtual void UnLock(const std::string& prodotto) = 0;

    // The address of a service that has one of its own (a local folder of packages), which the
    // run uses instead of the configured server's; empty for the service at the configured one.
    virtual std::string IndirizzoProprio() const { return {}; }
};

// The helper of the production form: JSON over HTTP at "http://<address>/<call>".
std::unique_ptr<UpdHlp> CreaClientHttp();

}  // namespace kal::update
