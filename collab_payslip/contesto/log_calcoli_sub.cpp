#include "collab_payslip/contesto/log_calcoli_sub.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/calctrace/area_lavoro_log.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/calctrace/righe_log_busta.hpp"
#include "platform/calctrace/stato_log_motore.hpp"
#include "platform/calctrace/testi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
using calclog::LogCalcoliArg;

calclog::StatoLogMotore& statoLog() {
    static calclog::StatoLogMotore s(
        calclog::CallbackLogMotore{sbImpostaFlagLogSub, fnLeggiFlagLogSub, fnDescrizioneCampoLogSub,
                                   fnCancellaRigheLogBustaSub, sbScriviRigaLogSub,
                                   fnBackupLogBustaSub, fnRipristinoLogBustaSub});
    return s;
}

void erroreArchivioLog(const char* formato) {
    sbErroreSub(fmt::format(fmt::runtime(formato), isam::get_iserrno()));
}

// The labels of the payslip's fields that the log names.
struct Etichetta {
    const pds::Campo* campo;
    const char* testo;
};
const Etichetta etichette[] = {
    {&sb::SB_IMPORTO_517, "Compenso"},
    {&sb::SB_TOTALE_LORDO, "Totale Lordo"},
    {&sb::SB_IMPONIBILE_ARROTONDATO, "Imponibile arrotondato"},
    {&sb::SB_IMPONIBILE_NON_ARROTONDATO, "Imponibile Previdenziale Non Arrot."},
    {&sb::SB_IMPONIBILE_INAIL, "Imponibile INAIL"},
    {&sb::SB_IMPONIBILE_INPS, "Imponibile INPS"},
    {&sb::SB_RITENUTE_INPS, "Ritenute Inps"},
    {&sb::SB_RITENUTE_INAIL, "Ritenute INAIL"},
    {&sb::SB_PREMIO_INAIL, "Premio Infortuni INAIL"},
    {&sb::SB_IMPONIBILE, "Imponibile INPS 1^ fascia"},
    {&sb::SB_IMPONIBILE_SECONDO, "Imponibile INPS 2^ fascia"},
    {&sb::SB_IMPONIBILE_PREV_ASSOGG5, "Imponibile Prev. per Assogg.5 su Caus."},
    {&sb::SB_IMPONIBILE_FISCALE, "Imponibile fiscale"},
    {&sb::SB_DETRAZIONE_LAVORO_SPETTANTE, "Detrazione lavoro dipendente spettante"},
    {&sb::SB_DETRAZIONE_LAVORO, "Detrazione lavoro dipendente"},
    {&sb::SB_DETRAZIONE_CONIUGE, "Detrazione coniuge"},
    {&sb::SB_DETRAZIONE_FIGLI, "Detrazione figli"},
    {&sb::SB_DETRAZIONE_ALTRI_FAMILIARI, "Detrazione altri familiari"},
    {&sb::SB_DETRAZIONE_FIGLIO_SOSTITUZIONE, "Detrazione figlio sostituzione coniuge"},
    {&sb::SB_REDDITO_DETRAZIONI, "Reddito complessivo"},
};

LogCalcoliArg campoDi(const pds::Campo& campo) {
    return {campo.offset, 0, calclog::ARG_NUMERO};
}

LogCalcoliArg testoDi(const char* testo) {
    return {0, calclog::handleTesto(testo), calclog::ARG_TESTO};
}

}  // namespace

void sbImpostaLogCalcoliSub(CalcoloBustaSubContext* ctx) {
    calclog::StatoLogMotore& s = statoLog();
    s.tabella.record[0] = ctx->busta;
    s.tabella.record[1] = ctx->anagrafica;
    s.tabella.record[2] = ctx->datiConguaglio;
    s.tabella.record[3] = ctx->altriDati;
    calclog::LogCalcoliBinding b{};
    b.tabellaRecord = s.hTabella;
    std::snprintf(b.nomeArchivio, sizeof b.nomeArchivio, "%s", "subuslog");
    const int anno = ctx->busta == nullptr ? 0 : pds::intero(ctx->busta, sb::SB_ANNO);
    // At most twelve characters and the terminator: a year of more than four digits is cut.
    const std::string nomeAnno = fmt::format("subuslog{:04d}", anno);
    std::memcpy(b.nomeArchivioAnno, nomeAnno.data(), std::min<size_t>(nomeAnno.size(), 12));
    b.areaLavoro = s.hArea;
    core::salvaInt16(b.anno, static_cast<int16_t>(anno));
    b.sbImpostaFlagLog = s.hImpostaFlag;
    b.fnLeggiFlagLog = s.hLeggiFlag;
    b.fnDescrizioneCampoLog = s.hDescrivi;
    b.fnCancellaRigheLogBusta = s.hCancella;
    b.sbScriviRigaLog = s.hScrivi;
    b.fnBackupLogBusta = s.hBackup;
    b.fnRipristinoLogBusta = s.hRipristino;
    ctx->log = b;
}

void sbCopiaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                const pds::Campo& verso, const char* sorgente, const pds::Campo& da) {
    calclog::movebyte_log(ctx->log, sezione, marcatore, record, campoDi(verso), sorgente,
                          campoDi(da), verso.lunghezza);
}

void sbAzzeraLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                 const pds::Campo& campo) {
    calclog::cfinit_log(ctx->log, sezione, marcatore, record, campoDi(campo), campo.lunghezza,
                        static_cast<int>(campo.tipo));
}

namespace {

// A step between the field and a plain amount described by a text.
void passoConImporto(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                     const pds::Campo& campo, core::Dec importo, const std::string& descrizione,
                     bool somma) {
    char operando[7];
    importo.salva(operando, 7);
    // The text lives in the log's table of texts until the step is filed.
    const std::string testo = descrizione;
    auto da = testoDi(testo.c_str());
    if (somma)
        calclog::piu_dec_log(ctx->log, sezione, marcatore, record, campoDi(campo), operando, da,
                             record, campoDi(campo));
    else
        calclog::meno_dec_log(ctx->log, sezione, marcatore, record, campoDi(campo), operando, da,
                              record, campoDi(campo));
    calclog::dimenticaTesto(testo.c_str());
}

}  // namespace

void sbSommaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                const pds::Campo& campo, core::Dec importo, const std::string& descrizione) {
    passoConImporto(ctx, sezione, marcatore, record, campo, importo, descrizione, true);
}

void sbSottraiLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                  const pds::Campo& campo, core::Dec importo, const std::string& descrizione) {
    passoConImporto(ctx, sezione, marcatore, record, campo, importo, descrizione, false);
}

void sbImpostaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                  const pds::Campo& campo, core::Dec importo, const std::string& descrizione) {
    char operando[7];
    importo.salva(operando, 7);
    const std::string testo = descrizione;
    calclog::movebyte_log(ctx->log, sezione, marcatore, record, campoDi(campo), operando,
                          testoDi(testo.c_str()), campo.lunghezza);
    calclog::dimenticaTesto(testo.c_str());
}

void sbArrotondaLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, char* record,
                    const pds::Campo& campo, int opzione) {
    calclog::ArrotondLire_Euro_log(ctx->log, sezione, marcatore, record, campoDi(campo), opzione,
                                   valoriModuloSub().flagValuta);
}

core::Dec fnPercentualeArrotondataLogSub(CalcoloBustaSubContext* ctx, int sezione,
                                         const char* marcatore, core::Dec importo,
                                         const std::string& etichettaImporto,
                                         core::Dec percentuale,
                                         const std::string& etichettaPercentuale, int opzione) {
    char a[7], p[7], quota[7];
    importo.salva(a, 7);
    percentuale.salva(p, 7);
    // The texts live in the log's table of texts until the steps are filed.
    const std::string testoImporto = etichettaImporto;
    const std::string testoPercentuale = etichettaPercentuale;
    calclog::perc_dec_log(ctx->log, sezione, marcatore, a, testoDi(testoImporto.c_str()), p,
                          testoDi(testoPercentuale.c_str()), quota, testoDi(""));
    calclog::ArrotondLire_Euro_log(ctx->log, sezione, marcatore, quota, testoDi(""), opzione,
                                   valoriModuloSub().flagValuta);
    calclog::dimenticaTesto(testoImporto.c_str());
    calclog::dimenticaTesto(testoPercentuale.c_str());
    return core::Dec::carica(quota, 7);
}

void sbCancellaSezioneLog(CalcoloBustaSubContext* ctx, int sezione) {
    calclog::cancella_campo_log(ctx->log, sezione);
}

void sbImpostaFlagLogSub(int valore) {
    statoLog().flag = valore;
}

int fnLeggiFlagLogSub() {
    return statoLog().flag;
}

int fnDescrizioneCampoLogSub(calclog::LogCalcoliBinding binding, const char* record, int offset,
                             char* testo) {
    auto* tabella = core::risolviHandle<calclog::TabellaRecordLog>(binding.tabellaRecord);
    if (tabella == nullptr || record == nullptr || tabella->record[0] != record) return 0;
    for (const Etichetta& e : etichette)
        if (e.campo->offset == offset) return calclog::astrcpy(testo, e.testo);
    return 0;
}

int fnCancellaRigheLogBustaSub(const char* chiaveBusta, int archivio, int sezione) {
    return calclog::fnCancellaRigheLog(chiaveBusta, archivio, sezione, erroreArchivioLog);
}

void sbScriviRigaLogSub(const char* chiaveBusta, int sezione, int riga, const char* testo,
                        int archivio) {
    calclog::sbScriviRigaLogArchivio(chiaveBusta, sezione, riga, testo, archivio,
                                     erroreArchivioLog);
}

int fnBackupLogBustaSub(const char* chiaveBusta, int sorgente, int destinazione) {
    return calclog::fnCopiaRigheLog(chiaveBusta, sorgente, destinazione,
                                    "Errore <{}> in scrittura backup log", erroreArchivioLog);
}

int fnRipristinoLogBustaSub(const char* chiaveBusta, int sorgente, int destinazione) {
    return calclog::fnCopiaRigheLog(chiaveBusta, sorgente, destinazione,
                                    "Errore <{}> in ripristino backup log", erroreArchivioLog);
}

}  // namespace kal::collab
