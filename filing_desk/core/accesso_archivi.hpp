#pragma once
// Access procedures of the declaration archives shared by the whole desk: a company's archives
// opened for the caller, any archive by path, the browse flag that marks a record as changed
// when only its detail rows changed, the copy of a record object and the test that a detail row
// with the same value already exists under the same parent.
//
// An archive opened for the caller is the caller's: it closes it with sbChiudiArchivio.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kal::toolbox {
class AISArchivio;
class AISRecord;
}  // namespace kal::toolbox

namespace kal::desk {

// The field appended to a record to mark it changed.
inline constexpr const char* CAMPO_TMP_BROWSE = "TMPBROWSE";

// The company's archive of the declaration area: data root, "lav", the company with at least
// four digits, the archive name.
std::string fnPercorsoArchivioAzienda(int32_t codiceAzienda, std::string_view nome);

// Makes a new archive in `archivio` (whatever it held is released) and opens the company's
// archive. A failed open shows "Errore <n> in apertura archivio." and answers false; the
// unopened archive stays in `archivio`.
bool fnApriArchivioAzienda(std::unique_ptr<toolbox::AISArchivio>& archivio, int32_t codiceAzienda,
                           std::string_view nome, int32_t modoApertura, int32_t tipoBlocco,
                           int16_t chiave);
// The same on a whole path; its failure names the path.
bool fnApriArchivio(const std::string& percorso, std::unique_ptr<toolbox::AISArchivio>& archivio,
                    int32_t modoApertura, int32_t tipoBlocco, int32_t chiave);
// Closes the archive held (if any) and leaves the variable empty.
void sbChiudiArchivio(std::unique_ptr<toolbox::AISArchivio>& archivio);
void sbChiudiArchivioAzienda(std::unique_ptr<toolbox::AISArchivio>& archivio);

// The worker's "RP" record of the pay-data archive tele_r of the company, by the key of another
// record of the same worker (`chiave`); false, silently, when absent or unreadable.
bool fnLeggiRecordRPTeleR(int16_t codiceAzienda, const std::string& chiave, std::string& record);

// Unlinks every label of the controls from the input it belongs to.
void sbRilasciaEtichetteControlli(const std::vector<QWidget*>& controlli);

// TMPBROWSE becomes "1" when it is "0", "0" otherwise.
void sbInvertiFlagTmpBrowse(toolbox::AISRecord& record);
// Appends a 1-character text field after the last field of the layout; false, and nothing
// changed, when the record already has a field of that name.
bool fnAggiungiCampoTmpBrowse(toolbox::AISRecord& record, const std::string& nomeCampo);

// Writes the character codes of `testo` into the bytes of `buffer` from the first, never into
// its last byte, which stays the text's terminating zero; the bytes after the text are left.
void sbStringaInArrayByte(std::span<uint8_t> buffer, std::string_view testo);

// A new record with the archive, buffer and fields of `record`: it reads through the same open
// archive.
std::unique_ptr<toolbox::AISRecord> fnCopiaRecord(const toolbox::AISRecord& record);

// True when another row of the same parent (the leading characters of the key that the layout's
// first field tells) holds the same value of `nomeCampo`. The scan moves the position of the
// archive the record reads.
bool fnCercaUltimoProgressivo(const toolbox::AISRecord& record, const std::string& nomeCampo);

}  // namespace kal::desk
