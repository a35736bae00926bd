#pragma once
// The archive environment (`cUniEnv01`) that every archive class creates first and keeps for its
// whole life: the roots of the application context, the archives' names and paths, the record
// layouts of the descriptor "UniArc01", the texts of the record manager's errors, the open upper
// bounds of filters, the installed modules and their releases, and the shared error collector.
//
// Archive paths are built from the data root with forward slashes and the folder names as the
// suite spells them ("<data root>/Cont/00012/Ape"); the record manager resolves their letter case.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "archive_objects/base/errore.hpp"
#include "archive_objects/base/file_system.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

// The accounting module itself, as the installed-module check and the company folders know it.
inline constexpr int32_t MODULO_CONTABILITA = 54;
// The accounting area as a whole: installed when any of its modules is.
inline constexpr int32_t AREA_CONTABILITA = -2;

// The descriptor of the accounting archives' record layouts.
inline constexpr std::string_view DESCRITTORE_ARCHIVI = "UniArc01";

class cUniEnv01 {
  public:
    cUniEnv01();
    cUniEnv01(const cUniEnv01&) = delete;
    cUniEnv01& operator=(const cUniEnv01&) = delete;

    // Null when the context could not be created.
    shell::ClsClientApplication* ClsClientApplication() { return applicazione_.get(); }
    // The data root, the program root and the product root, without a trailing separator.
    std::string RadiceDati() const;
    std::string RadiceProgrammi() const;
    // The setting "PathPRODOTTO" when set, else the program root.
    std::string RadiceProdotto() const;
    FileSystemObject* GetFileSystemObject() { return fileSystem_.get(); }

    // The shared collector: set replaces it, so objects that share it report into one place.
    const Collettore& Error() const { return errore_; }
    void ImpostaError(Collettore errore) { errore_ = std::move(errore); }

    static constexpr int16_t MAX_INT = 32767;
    static constexpr int32_t MAX_LONG = 2147483647;
    // `lunghezza` letters "z": the largest value of a text key field of that length.
    static std::string MAX_STRING(int lunghezza = 60);
    // The latest date the filters use, 31/12/2099, as a day number or as its text.
    static int32_t MAX_DATE();
    static std::string MAX_DATE_TESTO() { return "31/12/2099"; }

    // The file name of an archive without extension ("_Bck" appended for the backup); empty,
    // with the failure recorded, for an identifier without a name.
    std::string GetNomeArchivio(int idArchivio, bool backup = false);
    // The full path without extension of an archive, or of its empty template with `idx`.
    std::string GetPathArchivio(int idArchivio, bool idx = false, int32_t codiceAzienda = -1,
                                int32_t anno = -1, bool backup = false);
    // The module's procedure folder followed by the company code ("<data root>/Cont/00012" for
    // module 54); empty for a module without a folder.
    std::string GetPathFolderAzienda(int32_t modulo, int32_t codiceAzienda);
    // The folder of a movement procedure: 1 and 4 "<data root>/Cont", 2 "/Adv", 8 "/Par",
    // 16 "/Mag"; empty for another value.
    std::string GetFolderArchivio(int32_t procedura);

    // A new, empty record of layout `idRecord` of "UniArc01"; null, with the failure recorded,
    // when the descriptor does not load or lacks the layout.
    std::unique_ptr<toolbox::AISRecord> LoadRecord(int32_t idRecord);
    // A new, empty record of layout 0 of "PARCLI02"; null, recorded, when it does not load.
    std::unique_ptr<toolbox::AISRecord> LoadRecordCliPar();

    // The text of a record-manager error number from "<program root>/etc/errori.lst"; one blank
    // when the list lacks it; the final full stop dropped unless `punteggiatura`.
    std::string GetDescriptionIsamError(int32_t numero, bool punteggiatura = false);

    // With check 2: the module's component file is present among the installed components.
    bool IsModuloAbilitato(int32_t modulo, int controllo = 2);
    // The `lunghezza` characters after "<tag>=" in the first line of the module's menu file that
    // holds it (or of `nomeMenu` when given); empty, with "Menu non valido o corrotto." recorded,
    // when no line holds it.
    std::string GetReleaseMenu(int32_t modulo, std::string_view nomeMenu = {},
                               std::string_view tag = "release", int lunghezza = 8,
                               int controllo = 1);
    // 0 when the module's release is at least `releaseMinima` (compared as texts), 1 when it is
    // lower (with `formato` 1 an explanation goes into `messaggio`), -1 when none can be read.
    int ControllaVersione(int32_t modulo, std::string_view releaseMinima, std::string& messaggio,
                          int formato = 0, bool aCapo = false, int controllo = 1);
    std::string GetNomeModulo(int32_t modulo, bool maiuscolo = false, bool minuscolo = false,
                              bool abbreviato = false) const;
    // Whether the company exists in the product of the module (64 invoicing, -2 accounting): 0
    // found (its record in `buffer`), 1 not found, not installed (with `verificaModulo`) or no
    // descriptor, -1 another failure (`isErrno` set), ERR_VISTA when the descriptor raised,
    // ERR_LAYOUT when it lacks the record.
    int64_t ExistAnagrafica(int32_t modulo, int32_t codiceAzienda, bool verificaModulo,
                            std::string& buffer, int32_t& isErrno);
    // Whether the company keeps its new customers and suppliers in step between the accounts and
    // the master data: its setting "DISINCRCLIFOR" in the accounting products' companies archive.
    // 1 in use, 0 not (also without a record there or without that archive), -1 when the archive
    // cannot be read, with a text a consultant can act on in `messaggio`. Nothing of the
    // synchronisation is started or opened.
    int32_t SyncNewCliForAbilitata(int32_t codiceAzienda, std::string& messaggio);
    // Writes a 32-bit key bound into a field: `MAX_LONG` into a 2-byte field becomes `MAX_INT`.
    static void SetCampoChiaveLong(toolbox::RecordField& campo, int32_t valore);

  private:
    static std::string membro(std::string_view testo);
    std::string cartellaComponenti() const;

    Collettore errore_;
    std::unique_ptr<shell::ClsClientApplication> applicazione_;
    std::unique_ptr<FileSystemObject> fileSystem_;
    bool componentiWin32_ = false;
    bool descrittoreCaricato_ = false;
    std::optional<std::string> elencoErrori_;
};

}  // namespace kal::archivi
