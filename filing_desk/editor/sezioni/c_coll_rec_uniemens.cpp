#include "filing_desk/editor/sezioni/c_coll_rec_uniemens.hpp"

#include <memory>
#include <stdexcept>

#include "filing_desk/core/log_applicazione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace kal::desk::editor {

namespace {

constexpr std::size_t CONFRONTO_SEMPLICE = 4096;
const char* const CAMPI_MT[] = {"MTQUADRISEL", "MTQUADRICOM"};
const char* const CAMPI_TR[] = {"TRQUADRISEL", "TRQUADRICOM", "TRUNIQUASEL", "TRUNIQUACOM"};

template <std::size_t N>
bool tuttiPresenti(const toolbox::AISRecord& r, const char* const (&campi)[N]) {
    for (const char* c : campi)
        if (r.Campo(c) == nullptr) return false;
    return true;
}

template <std::size_t N>
void svuota(toolbox::AISRecord& r, const char* const (&campi)[N]) {
    for (const char* c : campi)
        r.Campo(c)->Svuota();
}

// The clean copy of the record in an empty record of the layout; null when the descriptor does
// not open or has no such layout.
std::unique_ptr<toolbox::AISRecord> recordPulito(const toolbox::AISRecord& oRec,
                                                 const std::string& descrittore, int16_t layout) {
    toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore(descrittore)) return nullptr;
    std::unique_ptr<toolbox::AISRecord> r = pds.RecordVuoto(layout);
    pds.Chiudi();
    if (r == nullptr) return nullptr;
    r->ImpostaBuffer(oRec.Buffer());
    if (tuttiPresenti(*r, CAMPI_MT)) svuota(*r, CAMPI_MT);
    if (tuttiPresenti(*r, CAMPI_TR)) svuota(*r, CAMPI_TR);
    return r;
}

bool confrontoImpossibile(const std::string& chiave, const std::string& perche) {
    sbTraccia("cCollRecUniemens", "IsBufferChanged",
              " - Errore: record " + chiave + " non confrontabile (" + perche +
                  "), considerato modificato");
    return true;
}

}  // namespace

void cCollRecUniemens::AddBuffer(const std::string& sBuffer, const std::string& sKey) {
    if (sBuffer.empty() || sKey.empty()) return;
    if (elementi_.count(sKey) != 0)
        throw std::invalid_argument("Chiave gia' presente nella collezione: " + sKey);
    elementi_.emplace(sKey, sBuffer);
    ordine_.push_back(sKey);
}

std::string cCollRecUniemens::Item(const std::variant<std::string, int32_t>& vIndex) const {
    if (const auto* chiave = std::get_if<std::string>(&vIndex)) {
        const auto it = elementi_.find(*chiave);
        return it != elementi_.end() ? it->second : std::string();
    }
    const int32_t posizione = std::get<int32_t>(vIndex);
    if (posizione < 1 || posizione > Count()) return {};
    return elementi_.at(ordine_[static_cast<std::size_t>(posizione - 1)]);
}

std::string cCollRecUniemens::GetCleanBufferUniemens(const toolbox::AISRecord* oRec,
                                                     const std::string& szDescrittore,
                                                     int16_t nIndexRec) const {
    if (oRec == nullptr) return {};
    if (szDescrittore.empty() || nIndexRec < 0) return oRec->Buffer();
    const std::unique_ptr<toolbox::AISRecord> pulito =
        recordPulito(*oRec, szDescrittore, nIndexRec);
    return pulito != nullptr ? pulito->Buffer() : std::string();
}

bool cCollRecUniemens::IsBufferChanged(const toolbox::AISRecord* oRec, const std::string& sKeyRec,
                                       const std::string& szDescrittore, int16_t nIndexRec) const {
    if (sKeyRec.empty() || oRec == nullptr) return false;
    const auto it = elementi_.find(sKeyRec);
    if (it == elementi_.end()) return false;
    const std::string& memorizzato = it->second;
    if (szDescrittore.empty() || nIndexRec < 0)
        return memorizzato.substr(0, CONFRONTO_SEMPLICE) !=
               oRec->Buffer().substr(0, CONFRONTO_SEMPLICE);
    const std::unique_ptr<toolbox::AISRecord> pulito =
        recordPulito(*oRec, szDescrittore, nIndexRec);
    if (pulito == nullptr)
        return confrontoImpossibile(sKeyRec, "descrittore " + szDescrittore + " non aperto");
    // The fields of the layout, in order; a stored text shorter than a field differs from it.
    for (int i = 0; i < pulito->NumeroCampi(); ++i) {
        const toolbox::RecordField* f = pulito->Campo(i);
        const auto inizio = static_cast<std::size_t>(f->Offset());
        const auto lunghezza = static_cast<std::size_t>(f->Lunghezza());
        if (inizio + lunghezza > memorizzato.size()) return true;
        if (memorizzato.compare(inizio, lunghezza, f->Testo()) != 0) return true;
    }
    return false;
}

}  // namespace kal::desk::editor
