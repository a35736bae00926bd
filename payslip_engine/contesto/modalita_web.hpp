#pragma once
// Web mode: the engine runs without a user interface when the setting KALWEBMODE holds exactly
// "KALWEBMODE". Each message then becomes a time-stamped line on the standard output and every
// question is answered 0 (yes) at once; no message waits for a window.

#include <chrono>

#include "platform/base/messaggi.hpp"

namespace kal::payslip {

// 1 in web mode, 0 otherwise; the setting is read afresh at every call.
int fnModalitaWeb();

// The time stamp "HH:MM:SS.mmm" of the given moment (local time) into `buffer` (at least 32
// bytes); returns the buffer.
char* fnFormattaOra(std::chrono::system_clock::time_point istante, char* buffer);
// The time stamp of now.
char* fnOraCorrente(char* buffer);

// One web-mode line: the time stamp, a blank, then the text and a newline, on the standard output,
// flushed. The text is written as it stands (a "%" in it is not a format).
void sbScriviRigaLogWeb(const char* testo);

// The message service of web mode: every message is written as a line and answered 0.
class ServizioMessaggiWeb : public base::ServizioMessaggi {
  public:
    int mostra(const base::Messaggio& messaggio) override;
};

// For the length of an operation: in web mode installs the web-mode message service, so that the
// messages the base library shows itself never wait for a window either; puts back the service
// found at entry when it ends. Outside web mode it changes nothing.
class GuardiaModalitaWeb {
  public:
    GuardiaModalitaWeb();
    ~GuardiaModalitaWeb();
    GuardiaModalitaWeb(const GuardiaModalitaWeb&) = delete;
    GuardiaModalitaWeb& operator=(const GuardiaModalitaWeb&) = delete;

  private:
    ServizioMessaggiWeb web_;
    base::ServizioMessaggi* precedente_ = nullptr;
    bool attiva_ = false;
};

}  // namespace kal::payslip
