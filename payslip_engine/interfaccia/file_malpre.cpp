/*
 * Hands one event of an attendance summary to the program that handles its statement.
 * fnScriviFileMalpreTmp checks that payslip and event qualify, writes a single fixed-width record
 * to malpre.tmp in the HOME folder, then writes the employee's file and registers the payslip.
 * Only after these steps does it start paginf02 or pagmal02 through the host, with a last word
 * that depends on the calling program and the operation. The small helpers turn classes, dates and
 * unset characters into text that keeps the record's columns.
 */
#include "payslip_engine/interfaccia/file_malpre.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ev = pds::eventi;
namespace rp = pds::ripres;

bool unoDi(std::string_view v, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (v == e) return true;
    return false;
}

bool classeInfortunio(std::string_view classe) {
    return unoDi(classe, {"INF", "MAP", "RIN"});
}

// The kind of the event as the statement programs code it.
const char* codiceTipoEvento(std::string_view classe) {
    // INF shares its code with MAL, and MAP with MAO: the program started tells the two apart. A
    // class not listed, such as MAS or EMO, gives two blanks. The record pads on the left to two
    // characters, so "1" is written as a blank and a 1, while "1R" fills the field.
    if (classe == "MAL" || classe == "INF") return "1";
    if (classe == "MAO" || classe == "MAP") return "2";
    if (classe == "MAF") return "3";
    if (classe == "RIS") return "4";
    if (classe == "RIE") return "5";
    if (classe == "RIC" || classe == "RIN") return "1R";
    return "  ";
}

// A date as YYYYMMDD; blanks for no date.
std::string testoData(int32_t data) {
    if (data == 0) return "        ";
    const core::DataCivile c = core::dataDaNumero(data);
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02d%02d", c.anno, c.mese, c.giorno);
    return t;
}

char stampabile(char c) {
    // An unset field would put a zero byte into the text record; a blank takes its place.
    return c == '\0' ? ' ' : c;
}

bool operazione(const CalcoloBustaContext* ctx, const char* tipo) {
    // Only the length of tipo is compared, so tipoOperazione may go on after it and needs no
    // closing zero.
    return std::memcmp(ctx->tipoOperazione, tipo, std::strlen(tipo)) == 0;
}

}  // namespace

int fnScriviFileMalpreTmp(CalcoloBustaContext* ctx, const char* riepilogo, const char* evento,
                          int indice, char* altriDati, char* datiSBuste, char* datiBusteCE,
                          int indicatore) {
    char* busta = ctx->recordBusta;
    // 1. A superseded payslip, one already on the numeric sheet or an additional one takes no
    // statement.
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N' || fnIsBustaAggiornata(busta) == 1 ||
        pds::lettera(busta, bu::BU_GENERE) == 'A')
        return 1;
    const std::string percorso = env::KalGetEnv32("HOME") + "/malpre.tmp";
    // Opening for writing empties the file, so an event refused below leaves no earlier record
    // behind. The refusals above return before this and leave the file as it was.
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (f == nullptr) {
        sbErroreBusta(99, "Errore in apertura file malpre.tmp");
        return 1;
    }

    // 2. Only an event of the payslip's period is handed over; otherwise the file stays empty.
    const int annoRiepilogo = pds::intero(riepilogo, rp::RP_ANNO);
    const int meseRiepilogo = pds::intero(riepilogo, rp::RP_MESE);
    // The entry holds only the start day: day 12 in the summary of 2024/3 means 12 March 2024.
    const int32_t inizio = core::numeroGiorno(annoRiepilogo, meseRiepilogo,
                                              pds::intero(riepilogo, rp::RP_EVP_INIZIO, indice));
    const int32_t fine = pds::data(riepilogo, rp::RP_EVP_FINE, indice);
    const int32_t inizioPeriodo = pds::data(busta, bu::BU_PERIODO_INIZIO);
    // The lower limit applies to numbers above 0 unless BU_STATO_RAPPORTO is '5'. Payslip 0 has to
    // be free of it, since it takes events of earlier months, which start before its period.
    const bool daInizioPeriodo =
        pds::intero(busta, bu::BU_NUMERO) > 0 && pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5';
    if (inizio > pds::data(busta, bu::BU_DATA) || (daInizioPeriodo && inizio < inizioPeriodo)) {
        std::fclose(f);
        return 1;
    }

    const std::string classe(pds::testo(evento, ev::EV_MARCA));
    const core::DataCivile c = core::dataDaNumero(fine);
    // For the summary of 2024/3 an end on 4 April 2024 compares 24292 with 24291 and gives "P ";
    // an end on 31 March gives "U ".
    const bool prosegue = c.anno * 12 + c.mese > annoRiepilogo * 12 + meseRiepilogo;
    const char indicatoreTesto = indicatore == 1 ? '1' : indicatore == 2 ? '2' : ' ';
    std::fprintf(f, "%.5d%.4d%.2d", pds::intero(busta, bu::BU_DIPENDENTE),
                 pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    // The record has no separators: 11 characters from the call above and 55 from this one, as
    // long as the numbers fit. A precision such as %.2d is only a minimum, so a three-digit value
    // would push the later fields one place on.
    std::fprintf(f, "%.4d%.5d%.2d%c%2.2s%8.8s%8.8s%2.2s%2.2d%8.8s%8.8s%.2d%c%c%c",
                 pds::intero(busta, bu::BU_CENTRO_COSTO),
                 pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO), pds::intero(busta, bu::BU_NUMERO),
                 stampabile(pds::lettera(busta, bu::BU_GENERE)), codiceTipoEvento(classe),
                 testoData(inizio).c_str(), testoData(fine).c_str(), prosegue ? "P " : "U ", indice,
                 testoData(inizioPeriodo).c_str(),
                 testoData(pds::data(busta, bu::BU_PERIODO_FINE)).c_str(), meseRiepilogo,
                 indicatoreTesto, stampabile(pds::lettera(busta, bu::BU_FONDO_SOLIDARIETA)),
                 stampabile(ctx->infortunioEdile.opzioneProspettoCassaEdile));
    // The error flag must be read before fclose ends the stream; fclose can itself fail on the
    // last buffered data, so both results count.
    const bool scritto = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !scritto) {
        sbErroreBusta(99, "Errore in apertura file malpre.tmp");
        return 1;
    }

    // 3. The employee and the registered payslip go with it; then the program is started.
    fnScriviFileDipeTmp(ctx);
    fnRegistraBustaPaga(ctx, altriDati, 3);
    const bool infortunio = classeInfortunio(classe);
    const char* programma = infortunio ? "paginf02 paginf02 " : "pagmal02 pagmal02 ";
    std::string comando = programma;
    // This test comes first, so under pagcalbu the program is started whatever modoCalcolo is.
    // Elsewhere a modoCalcolo other than 0 returns 0 with the files written and no program
    // started.
    if (std::memcmp(ctx->codiceProgramma, "pagcalbu", 8) == 0) {
        comando += "IMP2";
    } else if (ctx->modoCalcolo != 0) {
        return 0;
    } else if (operazione(ctx, "DIP2")) {
        comando += "IMP1";
    } else if (operazione(ctx, "DIP3")) {
        // The statement program rebuilds the payslip from its variation copy.
        fnCreaArchivioVarbu();
        fnSalvaCopiaBustaVarbu(ctx, busta);
        comando += infortunio ? "IMPR" : "IMP3";
    } else {
        comando += "IMPR";
    }
    return fnEseguiComandoHost(ctx, altriDati, datiSBuste, datiBusteCE, comando.c_str());
}

}  // namespace kal::payslip
