#pragma once
// The error collector of the archive classes (`cError`) and the failure they raise inside a
// member (`ErroreArchivio`).
//
// Every archive object of one caller may share a single collector: each member that fails records
// one entry here and returns its own result, and a member that ends with -1 because a procedure it
// called failed adds its own text to the trace, so that the chain of failing members can be read
// back. The collector never raises and never shows anything itself.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kal::archivi {

// The library's name at the head of every member text ("KalArchiveObjects.cUniBusCliFor.Read()").
inline constexpr std::string_view NOME_LIBRERIA = "KalArchiveObjects";

// The numbered errors of the archive classes.
enum : uint32_t {
    ERR_SINCRONIZZAZIONE = 0x800405E9,  // the accounting services refuse the synchronisation
    ERR_ARCHIVIO_SENZA_NOME = 0x800405EC,
    ERR_ARCHIVIO = 0x800405EE,  // every record-manager failure
    ERR_VISTA = 0x800405EF,     // view kind not listed
    ERR_DESCRITTORE = 0x800405F0,
    ERR_DATI_NON_VALIDI = 0x800405F2,
    ERR_LAYOUT = 0x800405F7,  // layout missing from the descriptor
};

// The text of a numbered error of the archive classes; empty for another number.
std::string testoErroreArchivi(uint32_t codice);

// A failure raised inside a member: its number and text. A member catches it and records it with
// `cError::AddError`, which reads number and text from it.
class ErroreArchivio : public std::runtime_error {
  public:
    ErroreArchivio(uint32_t codice, std::string descrizione);
    explicit ErroreArchivio(uint32_t codice);
    uint32_t codice() const { return codice_; }

  private:
    uint32_t codice_;
};

struct VoceErroreArchivi {
    bool isam = false;  // an archive failure (AddIsamError), else a trapped failure (AddError)
    std::string membro;
    long numero = 0;
    std::string descrizione;
    std::string percorso;
    std::string operazione;
    uint32_t codice = 0;
    std::string testo;  // the second text of AddError
};

class cError {
  public:
    cError() = default;

    const std::string& Modulo() const { return modulo_; }
    void ImpostaModulo(std::string modulo) { modulo_ = std::move(modulo); }

    // An archive failure: the failing member's text, the record manager's error number and its
    // text, the archive path, the operation label ("<Requery>") and the error code.
    void AddIsamError(std::string_view membro, long numero, std::string_view descrizione,
                      std::string_view percorso, std::string_view operazione, uint32_t codice);
    // The failure being handled (called inside a catch): its number and text come from the
    // failure itself; outside a catch the entry has number 0 and no text.
    void AddError(std::string_view membro, std::string_view testo = {});

    std::vector<std::string>& Trace() { return trace_; }
    const std::vector<std::string>& Trace() const { return trace_; }
    int ErrorCount() const { return static_cast<int>(voci_.size()); }
    const std::vector<VoceErroreArchivi>& Voci() const { return voci_; }
    // Forgets the entries and the trace.
    void Clear();

  private:
    std::string modulo_;
    std::vector<VoceErroreArchivi> voci_;
    std::vector<std::string> trace_;
};

using Collettore = std::shared_ptr<cError>;

}  // namespace kal::archivi
