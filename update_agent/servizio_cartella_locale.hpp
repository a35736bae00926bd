#pragma once
// The update service in the form of a local folder of packages, for a machine without the service
// or a package to try before it is offered: the run takes the folder's packages as the service's
// downloaded ones. The folder itself is never written: its regular files (links, folders, devices
// and pipes are passed over, never opened) are copied into a private shared folder made for the
// run, as a whole download set, and the private folder goes with the helper.

#include "update_agent/servizio_aggiornamenti.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace kal::update {

// The helper over `cartella`, whose path is its address. It answers the ping with 0 when the folder
// is a folder, else 2; its queue lists every package ("*.zip") of the private copy as downloaded,
// with the document of the same name and extension "pdf" when there is one; versions, requests and
// the product lock are granted without a word; a deletion removes the file from the private copy
// only.
std::unique_ptr<UpdHlp> CreaServizioCartellaLocale(const std::filesystem::path& cartella);

}  // namespace kal::update
