#pragma once
// A zip archive, listed and extracted entry by entry. Extraction never writes outside
// `UnzipFolder`: an entry whose name is absolute, climbs with "..", is a symbolic link, or would
// be written through a link that leads out of the folder is refused, and an entry larger than
// `DimensioneMassima` (uncompressed) is refused before a byte is written. Every entry is read
// through its CRC-32, so a damaged entry is reported, never published.

#include <cstdint>
#include <functional>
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
    std::int64_t dataModifica = 0;  // seconds since 1970
};

class cUnzip {
  public:
    const std::string& ZipFile() const { return zip_; }
    void ZipFile(const std::string& sFile) {
        zip_ = sFile;
        voci_.clear();
    }
    std::string UnzipFolder;
    // Options of the extraction.
    bool ExtractOnlyNewer = false;   // an existing file is replaced only by a newer entry
    bool SpaceToUnderScore = false;  // blanks of the names become "_"
    bool PromptToOverwrite = false;  // an existing file: ask `OverwritePrompt`
    bool TestZip = false;            // read every entry through its CRC, write nothing
    bool UseFolderNames = false;     // keep the entries' folders; false writes all at the top
    bool OverwriteExisting = false;  // replace existing files without asking
    std::int32_t MessageLevel = 0;   // above 0: no progress message for each entry
    std::uint64_t DimensioneMassima = std::uint64_t{1} << 30;

    // Answers of `OverwritePrompt`, starting at 100 (keep the file).
    static constexpr int SOSTITUISCI_NO = 100, SOSTITUISCI_SI = 102, SOSTITUISCI_TUTTI = 103,
                         SOSTITUISCI_NESSUNO = 104;
    // Events raised while `Unzip` runs: before each entry (a set flag ends the extraction),
    // for an existing file when asked, for the password of encrypted entries (an empty one or
    // a set flag leaves them out), and a progress message for each entry and each refusal.
    std::function<void(const std::string& nome, bool& annulla)> Cancel;
    std::function<void(const std::string& nome, int& risposta)> OverwritePrompt;
    std::function<void(std::string& password, bool& annulla)> PasswordRequest;
    std::function<void(int conteggio, const std::string& messaggio)> Progress;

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

    // The zip library's major, minor and patch numbers and its extra text.
    void GetVersion(std::int32_t& lMajor, std::int32_t& lMinor, std::int32_t& lRevision,
                    std::string& sExtraInfo) const;

  private:
    std::string zip_;
    std::vector<VoceZip> voci_;
};

// Reads every entry of the archive through its CRC-32; raises, naming the entry, on the first
// damaged one or when the archive cannot be opened.
void VerificaArchivioZip(const std::string& percorso);

}  // namespace kal::update
