#pragma once
// A zip archive, listed and extracted entry by entry. Extraction never writes outside
// `UnzipFolder`: an entry whose name is absolute, climbs with "..", is a symbolic link, or would
// be written through a link that leads out of the folder is refused, and an entry larger than
// `DimensioneMassima` (uncompressed) is refused before a byte is written. Every entry is read
// through its CRC-32, so a damaged entry is reported, never published.

#include <cstdint>
#include <string>
#include <vector>

namespace kal::update {

struct VoceZip {
    std::string FileName;       // without its folder
    std::string FileDirectory;  // with backslashes; empty at the top of the archive
    std::uint32_t FileSize = 0;
    std::uint32_t FileCompressionRatio = 0;
    std::uint32_t FilePackedSize() const {
        return static_cast<std::uint32_t>(std::uint64_t{FileCompressionRatio} * FileSize / 100);
    }
    std::string FileDate;  // "dd/mm/yyyy hh:mm:00"
    std::uint32_t FileCRC = 0;
    std::string FileCompressionMethod;
    bool FileEncrypted = false;
    bool FileSelected = true;
    // The name as the archive holds it, and whether it is a link.
    std::string nomeCompleto;
    bool collegamento = false;
};

class cUnzip {
  public:
    const std::string& ZipFile() const { return zip_; }
    void ZipFile(const std::string& sFile) {
        zip_ = sFile;
        voci_.clear();
    }
    std::string UnzipFolder;
    bool UseFolderNames = false;
    bool OverwriteExisting = false;
    std::uint64_t DimensioneMassima = std::uint64_t{1} << 30;

    // Lists the archive, appending one entry per file; raises when it cannot be read.
    void Directory();
    std::int32_t FileCount() const { return static_cast<std::int32_t>(voci_.size()); }
    // Entries by 1-based index.
    VoceZip& Voce(std::int32_t indice) { return voci_.at(static_cast<std::size_t>(indice - 1)); }

    // Extracts the selected entries (all of them when every entry or none is selected): true
    // when something went wrong (an entry refused, damaged or not written), false when all were
    // written or `ZipFile` is empty. What was refused is in `Messaggi`.
    bool Unzip();
    std::vector<std::string> Messaggi;

  private:
    std::string zip_;
    std::vector<VoceZip> voci_;
};

// Reads every entry of the archive through its CRC-32; raises, naming the entry, on the first
// damaged one or when the archive cannot be opened.
void VerificaArchivioZip(const std::string& percorso);

}  // namespace kal::update
