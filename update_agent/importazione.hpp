#pragma once
// One downloaded package into the product's update storage: its manifest "MANIFEST.INI" read
// from inside the zip, its document (when it has one) published first, then the package linked
// to it, each copied to the place the storage assigns and then deleted from the shared folder
// through the update service.
//
// Before anything is published the entry must name files inside the product's shared folder
// (never a path elsewhere, which the service would then be asked to delete), the package must
// have the size and SHA-256 the service gives for it, and every entry of the zip must read back
// through its CRC: a package that fails a check is not ready, and nothing of it is published.

#include "update_agent/archivio_aggiornamenti.hpp"
#include "update_agent/servizio_aggiornamenti.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kal::update {

class Product;
class ProductInformation;

struct cUpdateInfoManifest {
    std::string Nome, Linea, VokCode, ReleaseCode, ZendraleCode;
    std::string Data;  // "dd/mm/yyyy hh:mm:ss"
    DescrizioneProdotto Contents;
};

struct ContestoPubblicazione {
    UpdHlp& hlp;
    const Product& prodotto;
    std::string cartellaCondivisa;  // the product's folder of the shared download folder
};

// 0 published (or nothing to do), 1 no manifest, 2 the package copy failed, 4 not ready,
// 99 unexpected failure.
std::int16_t PublishSingleUpdate(const ContestoPubblicazione& contesto,
                                 ArchivioAggiornamenti& archivio, const QueueEntry& voce,
                                 std::int16_t& pubblicati, bool& tuttiPubblicati);

std::optional<cUpdateInfoManifest> ExtractManifest(const std::string& zip,
                                                   ProductInformation* informazioni);
cUpdateInfoManifest ReadManifest(const std::string& percorso, ProductInformation* informazioni);
std::string ManifestDescription(const cUpdateInfoManifest& manifest);
std::unique_ptr<RisorsaInAttesa> CreatePendingResource(ArchivioAggiornamenti& archivio,
                                                       const std::string& file,
                                                       const cUpdateInfoManifest& manifest,
                                                       const std::string& collegata,
                                                       const std::string& nomeProdotto);
// Copies `sorgente` to the file `destinazione`, creating its folder; the service's marker
// "Tvnet.ok" is not copied but written anew as "from <source>".
bool PubblicaFileInDestinazione(const std::string& sorgente, const std::string& destinazione);

// Whether the file name is the service's marker "Tvnet.ok" (the whole name, without regard to
// case).
bool EMarcatore(const std::string& percorso);
// A date as the manifests write it ("dd/mm/yyyy[ hh:mm[:ss]]" or "yyyy-mm-dd[ hh:mm[:ss]]"),
// normalised to "dd/mm/yyyy hh:mm:ss"; raises when it is not a date.
std::string DataManifest(const std::string& testo);

}  // namespace kal::update
