#pragma once
// Layout 6 of "UniArc01": the VAT codes, archive "<data root>/Cont/Base/Civa" shared by every
// company: rate, non-deductible share, category, kind, operation kind, the companion codes
// (deductible, ventilation, agricultural compensation, scorporo, flat-rate) with their stored
// descriptions, the line of the annual VAT return, the export codes (EDIFACT, XML nature code,
// NSO order code), the ISO country and optional OSS/IOSS regime, the print and exclusion flags.
// Keys: 0 code; 1 description, code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::codici_iva {

inline constexpr int LAYOUT = 6;
inline constexpr Campo CIVTALI{"CIVTALI", 0, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVDESC{"CIVDESC", 4, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIVCATE{"CIVCATE", 44, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIVTIPO{"CIVTIPO", 46, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIVRIPRE{"CIVRIPRE", 48, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVDIAN{"CIVDIAN", 49, 5, TipoCampo::Testo, 0};
inline constexpr Campo CIDESIVA{"CIDESIVA", 54, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIALIVA{"CIALIVA", 94, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CIINDETR{"CIINDETR", 101, 7, TipoCampo::Decimale, 2};
inline constexpr Campo CIDETRAI{"CIDETRAI", 108, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVENTIL{"CIVENTIL", 112, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVCOMPAGR{"CIVCOMPAGR", 116, 4, TipoCampo::Long, 0};
inline constexpr Campo CIVOPERIMPESE{"CIVOPERIMPESE", 120, 2, TipoCampo::Intero, 0};
inline constexpr Campo CIVSCORPORO{"CIVSCORPORO", 122, 4, TipoCampo::Long, 0};
inline constexpr Campo CINORITENUTA{"CINORITENUTA", 126, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVESCLCF{"CIVESCLCF", 127, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVESCLEBL{"CIVESCLEBL", 128, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVESCLCTI{"CIVESCLCTI", 129, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVIVATEORICA{"CIVIVATEORICA", 130, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVCODFORF{"CIVCODFORF", 131, 4, TipoCampo::Long, 0};
inline constexpr Campo CIEDIFACT{"CIEDIFACT", 135, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIFTELEXML{"CIFTELEXML", 145, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIPEPPOL{"CIPEPPOL", 155, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIVOBSO{"CIVOBSO", 165, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVBLINDATO{"CIVBLINDATO", 166, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVPERSDESCR{"CIVPERSDESCR", 167, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVSTDESCREGIVA{"CIVSTDESCREGIVA", 168, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIPERSRIT{"CIPERSRIT", 169, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVVERSIONE{"CIVVERSIONE", 170, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIVCODISO{"CIVCODISO", 180, 3, TipoCampo::Testo, 0};
inline constexpr Campo CIVTIPOIOSS{"CIVTIPOIOSS", 183, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVRIFNORM{"CIVRIFNORM", 184, 200, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRDETRA{"CIVDESCRDETRA", 384, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRVENT{"CIVDESCRVENT", 424, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRAGR{"CIVDESCRAGR", 464, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRFORF{"CIVDESCRFORF", 504, 60, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRSCORP{"CIVDESCRSCORP", 564, 40, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCREDIFACT{"CIVDESCREDIFACT", 604, 60, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRORDNSO{"CIVDESCRORDNSO", 664, 60, TipoCampo::Testo, 0};
inline constexpr Campo CIVNATURAIVA{"CIVNATURAIVA", 724, 10, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESSURIFNORM{"CIVDESSURIFNORM", 734, 1, TipoCampo::Testo, 0};
inline constexpr Campo CIVDESCRISO{"CIVDESCRISO", 735, 40, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {
    CIVTALI,       CIVDESC,         CIVCATE,         CIVTIPO,      CIVRIPRE,        CIVDIAN,
    CIDESIVA,      CIALIVA,         CIINDETR,        CIDETRAI,     CIVENTIL,        CIVCOMPAGR,
    CIVOPERIMPESE, CIVSCORPORO,     CINORITENUTA,    CIVESCLCF,    CIVESCLEBL,      CIVESCLCTI,
    CIVIVATEORICA, CIVCODFORF,      CIEDIFACT,       CIFTELEXML,   CIPEPPOL,        CIVOBSO,
    CIVBLINDATO,   CIVPERSDESCR,    CIVSTDESCREGIVA, CIPERSRIT,    CIVVERSIONE,     CIVCODISO,
    CIVTIPOIOSS,   CIVRIFNORM,      CIVDESCRDETRA,   CIVDESCRVENT, CIVDESCRAGR,     CIVDESCRFORF,
    CIVDESCRSCORP, CIVDESCREDIFACT, CIVDESCRORDNSO,  CIVNATURAIVA, CIVDESSURIFNORM, CIVDESCRISO};
inline constexpr ParteChiave chiave0[] = {parteLong(CIVTALI.offset)};
inline constexpr ParteChiave chiave1[] = {parteTesto(CIVDESC.offset, CIVDESC.lunghezza),
                                          parteLong(CIVTALI.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {false, chiave1}};
inline constexpr Tracciato tracciato{"Civa", 1024, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::codici_iva
