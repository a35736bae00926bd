#include "filing_engine/posting/voce_dm10_archivio.hpp"

#include <cstring>
#include <span>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/sezioni_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

// Where the record of each section keeps the amount that a posting of the section adds.
struct ImportoSezione {
    int sezione;
    int offset;
};

constexpr ImportoSezione importiSezioni[] = {
    {4, 114},    {5, 35},      {17, 35},   {20, 35},    {23, 35},     {25, 35},    {6, 125},
    {13, 125},   {7, 46},      {8, 57},    {9, 92},     {10, 103},    {11, 68},    {12, 285},
    {15, 24},    {18, 24},     {21, 24},   {16, 155},   {19, 155},    {22, 155},   {24, 155},
    {102, 657},  {103, 842},   {104, 849}, {105, 856},  {106, 963},   {107, 71},   {108, 82},
    {109, 93},   {110, 877},   {111, 891}, {112, 898},  {113, 104},   {114, 115},  {115, 126},
    {116, 198},  {117, 209},   {118, 237}, {119, 248},  {121, 137},   {122, 919},  {123, 176},
    {124, 187},  {10124, 187}, {126, 451}, {127, 98},   {128, 109},   {130, 912},  {131, 905},
    {132, 929},  {133, 936},   {134, 863}, {135, 884},  {136, 870},   {137, 987},  {138, 994},
    {139, 742},  {142, 977},   {144, 818}, {145, 1231}, {146, 1238},  {147, 1252}, {148, 1259},
    {149, 1273}, {150, 949},   {151, 968}, {9003, 297}, {9004, 1101}, {9005, 465}, {9006, 530},
};

void copiaDecimale(const char* da, char* a) {
    core::Dec::carica(da, LUNGHEZZA_DECIMALE_VOCE).salva(a, LUNGHEZZA_DECIMALE_VOCE);
}

}  // namespace

int fnLeggiVoceDM10Archivio(VoceDM10* voce) {
    if (fnLeggiTabellaCodiceDM10(voce, voce->RecordCodice) == 0) return 0;
    voce->Sezione = pds::intero(voce->RecordCodice, pds::codm10::CDM_SEZIONE);
    voce->Passo = 1;
    if (fnImpostaRecordSezione(voce) == 0) return 0;
    fnPathArchivioSezione(voce);
    if (voce->PathArchivio[0] == '\0') return 0;
    isam::ArchivioAperto archivio(voce->PathArchivio, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                             voce->PathArchivio);
        return -1;
    }
    const int lunghezza = archivio.lunghezzaRecord();
    if (lunghezza <= 0 || lunghezza > LUNGHEZZA_RECORD_ARCHIVIO_VOCE) return 0;
    char letto[LUNGHEZZA_RECORD_ARCHIVIO_VOCE];
    std::memcpy(letto, voce->RecordArchivio, sizeof letto);
    const std::span<char> record(letto, static_cast<std::size_t>(lunghezza));
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        const int confronto = fnConfrontaRecordSezione(voce, letto, 0);
        if (confronto == 1) {
            std::memcpy(voce->RecordArchivio, letto, static_cast<std::size_t>(lunghezza));
            return 1;
        }
        if (confronto != 3) break;
    }
    return 0;
}

void sbCopiaImportoRecordSezione(VoceDM10* voce) {
    const char* record = voce->RecordArchivio;
    if (voce->Sezione == 140 || voce->Sezione == 10140) {
        copiaDecimale(record + 330, voce->Importo);
        copiaDecimale(record + 337, voce->ImportoAggiuntivo);
        return;
    }
    if (voce->Sezione == 201) {
        copiaDecimale(record + (voce->Passo == 2 ? 523 : 35), voce->Importo);
        return;
    }
    for (const ImportoSezione& s : importiSezioni)
        if (s.sezione == voce->Sezione) {
            copiaDecimale(record + s.offset, voce->Importo);
            return;
        }
}

}  // namespace kal::filing
