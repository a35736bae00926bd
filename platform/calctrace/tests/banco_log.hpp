/*
 * Gives a test a log binding whose handles lead to the fixture's own work area and callback
 * variables. The label callback answers for the record that the test puts in recordNoto, and the
 * flag callback leaves its value in flagLog. Both are shared by all fixtures of the program, so a
 * value set by one test stays until it is set again.
 */
#pragma once
// A binding for tests of the log alone: its own scratch area, a log flag and a label callback that
// names one field (offset 698, "Imponibile INPS") of one record.

#include <string>
#include <vector>

#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/calctrace/testi_log.hpp"
#include "platform/core/decimale.hpp"

namespace kal::calclog::prova {

inline const char* recordNoto = nullptr;
inline int flagLog = 0;

// The record is matched by address, not by content. A match returns 15, the label's length;
// otherwise the result is 0 and the buffer is left as it was.
inline int descriviCampo(LogCalcoliBinding, const char* record, int offset, char* testo) {
    if (record == recordNoto && offset == 698) return astrcpy(testo, "Imponibile INPS");
    return 0;
}
inline void impostaFlag(int v) {
    flagLog = v;
}

class BancoLog {
  public:
    BancoLog() {
        binding_ = {};
        binding_.areaLavoro = core::registraHandle(&area_);
        binding_.fnDescrizioneCampoLog = registraCallbackLog(&descrivi_);
        binding_.sbImpostaFlagLog = registraCallbackLog(&imposta_);
    }
    // The handles are released while the members they point to still exist, since members are
    // destroyed after this body.
    ~BancoLog() {
        core::rilasciaHandle(binding_.areaLavoro);
        core::rilasciaHandle(binding_.fnDescrizioneCampoLog);
        core::rilasciaHandle(binding_.sbImpostaFlagLog);
    }
    BancoLog(const BancoLog&) = delete;
    BancoLog& operator=(const BancoLog&) = delete;

    const LogCalcoliBinding& binding() const { return binding_; }
    AreaLavoroLog& area() { return area_; }
    std::vector<std::string> righe(int sezione) const {
        std::vector<std::string> r;
        for (const RigaLog& riga : area_.righe())
            if (riga.sezione == sezione) r.push_back(riga.testo);
        return r;
    }

  private:
    AreaLavoroLog area_;
    FnDescrizioneCampoLog descrivi_ = descriviCampo;
    FnImpostaFlagLog imposta_ = impostaFlag;
    LogCalcoliBinding binding_;
};

inline LogCalcoliArg testo(const char* t) {
    return {0, handleTesto(t), ARG_TESTO};
}
inline LogCalcoliArg numero(int offset) {
    return {offset, 0, ARG_NUMERO};
}

// A 7-byte decimal field holding the value of the text.
struct Importo {
    // The decimal is kept in its stored 7-byte form, so a test can lay it into a record as it is.
    char b[7];
    explicit Importo(const char* valore) { core::Dec::daTesto(valore)->salva(b, 7); }
    std::string valore() const { return core::Dec::carica(b, 7).testo(5); }
};

}  // namespace kal::calclog::prova
