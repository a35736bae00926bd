#include "payslip_engine/cig/importo_cig_causale.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/cig/netto_vecchia_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/campi_log_cig.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/consultazioni_presenze_cig.hpp"
#include "payslip_engine/testata/categoria_assenza.hpp"
#include "platform/base/campi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace cal = pds::calenda;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace mc = pds::masscig;
namespace rb = pds::rbuste;

constexpr const char* ARCHIVIO_MASSCIG = "/usr/pag/base/masscig";
constexpr int SETTIMANE = 6;
constexpr int GIORNI_SETTIMANA = 7;

}  // namespace

// The monthly reference pay that chooses the ceiling: the fixed elements over the year's month
// pays (12, 13 with the 13th, one more with the 14th unless its base leaves the increments out,
// in which case that base is added once).
Dec retribuzioneRiferimento(const CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const char* d = ctx->recordDitta;
    const Dec fissi = dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
    long mensilita = 12;
    Dec aggiunta;
    if (lettera(d, dt::DT_TREDICESIMA) == 'S' && lettera(a, di::DIP_TREDICESIMA) == 'S')
        ++mensilita;
    if (lettera(d, dt::DT_QUATTORDICESIMA) == 'S' && lettera(a, di::DIP_QUATTORDICESIMA) == 'S') {
        if (lettera(ctx->datiSupplementariDipendente, pds::dipc::DC_BASE_14_SENZA_SCATTI) == 'S')
            aggiunta = dividi(fissi - dec(busta, bu::BU_SCATTI), Dec::daIntero(12));
        else
            ++mensilita;
    }
    // The month pays multiply before the division: a twelfth rounded to five decimals would
    // carry a pay equal to the threshold above it.
    return dividi(fissi * Dec::daIntero(mensilita), Dec::daIntero(12)) + aggiunta;
}

const ValoriIntegrazioneCig& valoriIntegrazioneCig() {
    static const ValoriIntegrazioneCig valori = [] {
        ValoriIntegrazioneCig v{};
        Dec::daIntero(80).salva(v.percentuale, 7);
        Dec::daIntero(40).salva(v.massimaleSettimanale, 7);
        Dec::daIntero(40).salva(v.massimaleSettimanaleEdili, 7);
        return v;
    }();
    return valori;
}

int fnLeggiMassimaliCig(int anno, const char* flag, char* record) {
    if (flag != nullptr && flag[0] != 'S' && anno > 2021) anno = 2021;
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'A', ARCHIVIO_MASSCIG, record, 1);
}

int fnMassimaleIntegrazioneSolidarieta(const CalcoloBustaContext* ctx, int slot, Dec ore,
                                       Dec oreMensili, Dec& massimale) {
    massimale = Dec{};
    if (slot < 1 || slot > 3 || ore.zero() || oreMensili.zero()) return 0;
    Dec mensile;
    if (ctx->recordRBuste != nullptr)
        mensile = dec(ctx->recordRBuste, rb::RB_MASSIMALE_SOLIDARIETA, slot - 1);
    if (mensile.zero()) {
        std::vector<char> massimali(DIMENSIONE_RECORD, '\0');
        if (fnLeggiMassimaliCig(pds::intero(ctx->recordBusta, bu::BU_ANNO), "S",
                                massimali.data()) <= 0)
            return 0;
        mensile = retribuzioneRiferimento(ctx) > dec(massimali.data(), mc::MC_SOGLIA_RETRIBUZIONE)
                      ? dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE)
                      : dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE);
    }
    if (mensile.zero()) return 0;
    // The hourly share of the month's ceiling, to five decimals, for each hour reduced.
    massimale = (dividi(mensile, oreMensili).arrotondato(5) * ore).arrotondato(5);
    return 1;
}

void sbContaGiorniSettimanaCalendario(CalcoloBustaContext* ctx, char* contatore, int settimana,
                                      const char* calendario, int sabato) {
    const int mese = ctx->tabelle.meseVistaCalendario;
    if (mese < 1 || mese > 12 || settimana < 0 || settimana >= SETTIMANE) return;
    const char* giorni =
        pds::posto(calendario, cal::CA_GRIGLIA, mese - 1) + settimana * GIORNI_SETTIMANA;
    int conta = 0;
    for (int g = 0; g < GIORNI_SETTIMANA; ++g) {
        const char c = giorni[g];
        if (c == 'D' || c == 'E' || c == 'N' || c == 'S') continue;
        if (g == 5 && sabato != 1) continue;
        ++conta;
    }
    aggiungi(contatore, Dec::daIntero(conta));
}

}  // namespace kal::payslip
