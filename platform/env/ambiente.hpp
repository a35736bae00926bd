#pragma once
// The suite's environment: the program root, the data root, the settings and the mapping of the
// paths that the routines build onto real files.
//
// Settings come from the suite settings file "<program root>/etc/kal.ini" (lines "NAME=value",
// names compared without regard to case, '#' or ';' begin a comment) and may be overridden by an
// environment variable "KAL_<NAME>". "HOME" is the suite's work folder setting: it never means the
// Unix home folder. "PathARC" is the data root.
//
// Paths: a logical path "/usr/lav/0001/tele_p" maps to "<data root>/lav/0001/tele_p"; a bare name
// ("buste") is an archive of the current company folder; backslashes become slashes, a drive letter
// is dropped, and everything below the data root (and the name of an archive anywhere) is lower
// case on disk; a path outside the logical "/usr/" space that names an existing file as
// written keeps its case.

#include <string>
#include <string_view>

namespace kal::env {

// The program root: "KAL_RADICE_PROGRAMMI" when set, else the folder set here (tests, programs).
void impostaRadiceProgrammi(std::string percorso);
std::string radiceProgrammi();

// The data root: the setting "PathARC"; empty when it is not set.
std::string radiceDati();

// A setting's value, or an empty text when it is absent.
std::string KalGetEnv32(std::string_view nome);
// Sets a setting for this process (above the file, below "KAL_" variables); tests and programs.
void impostaImpostazione(std::string_view nome, std::string_view valore);
// Forgets the values set in the process and reads the settings file again.
void ricaricaImpostazioni();

// The current company folder, where bare archive names live (process state, not the working
// directory). Empty until a folder is made current.
void impostaCartellaCorrente(std::string percorso);
std::string cartellaCorrente();

// Backslashes to slashes, drive letter dropped, repeated slashes folded.
std::string normalizzaSeparatori(std::string_view percorso);
// A logical path ("/usr/...") mapped under the data root; other paths normalised and returned.
std::string WKalChangePathNameArch(std::string_view logico);
// The same into a caller's buffer (at least 260 bytes); 0 done, -1 when it does not fit.
int WKalChangePathNameArch(const char* logico, char* risultato, int dimensione = 260);
// The real path of an archive or file named the way the routines name it: bare name (current
// company folder), logical path, Windows path under the data root, or real path.
std::string percorsoReale(std::string_view nome);

// Why the roots cannot be used: the program root, the data root or the work folder is not set or
// is not an absolute path (an empty one would put files at the file system's root, a relative
// one wherever the program was started). Empty when all three are usable.
std::string erroreRadici();

// Why a run cannot write its files in the folder: empty when it is a folder the process may
// write in, else a text naming it and what is wrong (it does not exist, it is not a folder, its
// file system is read-only, writing is not permitted).
std::string erroreCartellaScrivibile(const std::string& cartella);

// Whether a value can go into the settings file as it is: one setting a line, so no line break.
bool valoreImpostazioneValido(std::string_view valore);

}  // namespace kal::env
