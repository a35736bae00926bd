#pragma once
// Small shared procedures of the archive environment: the code of the suite application running,
// the text of a fixed buffer up to its NUL, and the procedure-and-period value the classes pass
// among themselves.

#include <cstdint>
#include <string>
#include <string_view>

namespace kal::archivi {

// The code of the active application (the suite setting "ApplicazioneAttiva"), cut at its first
// NUL and without trailing blanks; empty when the setting is missing.
std::string fnApplicazioneAttiva();

// The text before the first NUL, without trailing blanks. A text without NUL is taken whole
// (right-trimmed): a buffer filled to its end by an outside routine is a text, not a fault.
std::string fnTagliaAlNul(std::string_view testo);

// A movement procedure with its period.
class cOpeProc {
  public:
    int32_t Procedura() const { return procedura_; }
    void ImpostaProcedura(int32_t p) { procedura_ = p; }
    int32_t DataIniziale() const { return dataIniziale_; }
    void ImpostaDataIniziale(int32_t d) { dataIniziale_ = d; }
    int32_t DataFinale() const { return dataFinale_; }
    void ImpostaDataFinale(int32_t d) { dataFinale_ = d; }

  private:
    int32_t procedura_ = 0;
    int32_t dataIniziale_ = 0;
    int32_t dataFinale_ = 0;
};

}  // namespace kal::archivi
