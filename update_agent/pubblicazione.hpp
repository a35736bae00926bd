#pragma once
// The last step of a run: list what the update service holds for the product, publish every
// downloaded package into the update storage under the service's product lock and the storage
// lock, then empty the shared folder into the packed folder (or, when a package could not be
// published, copy only the service's list files and its marker there).

#include "update_agent/servizio_aggiornamenti.hpp"
#include "update_agent/stato_aggiornamento.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace kal::update {

class Product;

// The download window as the publishing step opens it: modal, it returns when closed.
class FinestraDownload {
  public:
    virtual ~FinestraDownload() = default;
    virtual void Mostra(UpdHlp& hlp, const ModuleTable& moduli, const std::vector<QueueEntry>& voci,
                        const std::string& cartella, const std::string& nomeProdotto) = 0;
};

struct ContestoRun {
    UpdHlp& hlp;
    Product& prodotto;
    bool mostraFinestra = false;           // "SHOW" on the command line
    FinestraDownload* finestra = nullptr;  // none: the window is not shown
};

// 0 nothing to publish (or publishing refused), 6 done, 9 unexpected error.
std::int16_t PublishUpdates(const ContestoRun& run, UpgSwResponse& risposta,
                            const std::string& cartellaCondivisa, const ModuleTable& moduli);
// 1 product lock refused, 4 storage lock held, 10 storage not loaded, 6 published, 9 error.
std::int16_t PubblicaZoShare(const ContestoRun& run, const std::vector<QueueEntry>& voci,
                             UpgSwResponse& risposta, const std::string& cartellaCondivisa,
                             const std::string& cartellaPacked);
bool PubblicaFile(UpdHlp& hlp, const std::string& sorgente, const std::string& cartella,
                  bool sposta);

}  // namespace kal::update
