/*
 * model.cpp - the recognizer's template tables. Written by
 * kaviro/generator/build_model (run kaviro/generator/generate.sh); do not edit.
 *
 *     kPrototypeGrid, kPrototypeAspect    2851 prototypes from 60076 template glyphs
 *     kPrototypeBlocks                    their grids summed in 3x3 blocks
 *     kClassFirst                         the prototypes of each class
 *     kSizeScale                          from 4216 calibration glyphs
 */
#include "model.h"

namespace kaviro {

extern const int32_t kPrototypeCount = 2851;

// One line per prototype: the class, then its grid row by row.
extern const char kPrototypeGrid[] =
    /* 0 */ "\"'7Sa^^`R7'\"(<Vnp]\\nlU<(/RjiW<<WiiQ.1ZiN5(*:TjX01Zd\?''),EfY11Zd\?(,,)AeZ11Zd\?'()(AeZ11Zd\?%#%*EfY11ZiN4')9TjX0/RjiW<<WiiQ.(<Vnp]\\nlU<(\"'7Sa^^`R7'\""
    /* 0 */ "\"(7KVWVN<)! '9JQNJNXP4\" ,IUE3+2LT:$ 0RY='!&7D=.$2W[8# !&5IC+2Y\\6!  !4UR02Y\\6!  !4UR02W[8# !&4GB+0RY='!&7C;-#,IUE3+2LS9$ '9JQNJNXP4\" \"(7KVWVN<)! "
    /* 0 */ "!%0@LPQL>.$ %5KRF>\?HRH1$-K^O3$%6T^G+3W]@(!\"-IbV24WU4$$%';[Y44VQ0#((%2TW44VQ0#&(%3TW44WU4###';[Y43W]@(!!-IbV2-K^O3$%7T]F+%4JRG>\?IRG1#!%0@LPQL=-# "
    /* 0 */ " $2HWZZVE0# \"0La_SS_`I.\"&\?^`E11F`]<%+LdQ0\"\"0RcI)/UeH(  )HdR.2YeD'  'EeW12YeD'  'EeW1/UeG(  )HdR.+MeP/\"\"/QcJ*&@_^B./D_^=%\"0L_[OP]`K/\" $2HWYYWH2$ "
    /* 0 */ " %4ISSSTJ5% #2O]SDES^P4#(E`V8((8U`F)/TdF)  (FcS.3\\c>$  $=aY25^c<#  #:`\\45^c<# !#;`\\43\\d\?$  $>aY2/TdG)  (FbR.(D_V9((8U_D(#2N]SEET^N2\" $3HTTTUI4$ "
    /* 0 */ "\"+AX\\XXXL8'!-Ebm]KO_fT7%=axnI.2OmjL/El}lC&(Fmw^:Fm}kB%&Dm|iBFm|iA%&Dm~mEFm|iA%&Dm~mEFm}kB%&Dm|iBEl}lC&(Fmx`;=axnI.2OnnP1-Ebm]KO_gW:'\"+AX\\XXXL8(!"
    /* 0 */ " #/E[bba[J2% ,GdpjistdI2 4]woTK]oraD(@h}lF/=^voM;Ys~kB%/VvrOKm|~kB%/VvrOKm|~kB%/VvrO;Ys~kB%/VvrO(@h}lF/=_xrO 4]woTK^rykJ ,Gdpjiv|qV9 #/E[bbefV8'"
    /* 0 */ "&6KVXX]YD.# 6SgbOJ[kbF+ Bht[8,CdoW1 Emx]7+<ZncA)EmycD9\?Qjr_<EmzeI=>JfzmEEmya@37HfzmEEmx\\5(7Rmub>EmxZ1%>dvhI.Bht[8-Hlu[6#6SgbOK\\lcF,!&6KVXX]YD.# "
    /* 0 */ "!&8Sa^[]R8&!#4Unn^UckV9'%@guaC:VroU:&CluW30St{mN.KotS..St~vV>\\utS..St~vV>\\utS..St~vV.KotS..St~vV&CluW30St{mN%@guaC;VroU9#4Tnn^UckV9'!&8Sa^[]R8&!"
    /* 0 */ " %8Q[WWYM5$ '9Wg]ILbiT6%8VlcF-4WsnQ5FkpS4$.RryfBIonG)!-Op{mGIomD& -No|oIIomE' -Op|oIIooJ+!.Rs|mGFkqV6%/TtzfB8VmdF.4WsnQ4'9Wg]ILbiT6% %8Q[WWZM5$ "
    /* 0 */ "!&4I[_^YH4&!$5Rhi\\YceS8%,HiqY;6MjlQ28[sjG)$;bwg@Cixc;$!4]ynGHoy^5! 2[xnHHoy^5! 2[xnHCixc<$!4]ynG8ZskG*$;bwf@,HiqY<6MjlQ2$5Rhi\\YceS8%!&3I[_^YH4&!"
    /* 0 */ " &8O_ee_P8' %9YorllroY9%/Rru_GG`vqQ/:c{oJ+,Jozb9Ak}j@%%Ak}jAEm}i\?%%>i}mEEm}i\?%%>i}mEAk}j@%%Ak}jA:c{oJ+,Jozb9/Rrv_FG`vqQ.%9YorkkroY9% '8O_ee_P8' "
    /* 0 */ "\"+=R`cc_N7& (A_pnfgplQ2\"2XsoV@D`sfC(9ewa<&.PptW1;hvX1!*In{c8;huV0\"*Hm|g:;huV0\"*Hm|g:;hvX1!+Jnyb79ew`;'1SqrT02WrnVCJdteA'(@_qqjlrkO0\"!+AWbee^L4$ "
    /* 0 */ "\"'5KY[^aO/  )=LOOP\\o_4  /S^C.-\?^]B/$1Zd\?$ /HZ^L-1Zd\?$ *\?XlZ11Zd\?'+5BXlZ11Zd\?,:DHXlZ11Zd\?+4>FXlZ11Zd\?%&3JZ^L-/S^C.-\?^]B/$)=LOOP\\o_4  \"'5KY[^aO/  "
    /* 0 */ "!$+:PTE@FA/##1FOOI>BXX:%%\?a\\;+(3OS8$&Cia5  %02)!&Cia5       &Cia5       &Cia5       &Cia5       &Cia5  %02)!%\?a\\;+(3OS8$#1FOOI>BXX:%!$+:PTE@FA/#"
    /* 0 */ " \")<U`_b^H0# '<ZmjajrdG, +KlpYFUpu\\5#3TpiI5Gl{e9-Ifsa\?,@h|g:7_xu\\8(=g|g:7_xu\\8(=g|g:-Ifsa\?,@h|g:#3TpiI5Gl{e9 +KlpYGUpu\\5 '<YmjajrdG, \")<U`_b^H0#"
    /* 0 */ "!&5L\\baYG2$ $6UmqmlphO1#*JlvcLMduhD(1YwqN/0PrtT/6bzjB&'Fmz_59eze<$&Cl|d89eze<#&Cl|d87bziB&'Enz_52YwpL./PqtU/*Jmu`HJdugD($6UmpklrjN0\"!&7M]cc\\J3$ "
    /* 0 */ " &7M]dd_P9' #4UmphgonY:%)Gku_C@YsqQ-0WuoJ+'Cjx^56ayi@%\"8axc88dzf<#!4]we98dzf<#!4]we96`yh\?%\"8axc80WuoJ*(Civ\\3)Glu^C@YrmL+#4TmphhomV6# &6M^dd_O7& "
    /* 0 */ "\"+:L[ZV]YA+\"'\?]nkVOcqbD,3Vsxa<1Mowa>Ci|tU0#<f|nIKp}pL+ 6c|pKKp}nI) 6c|pKKp}nI) 6c|pKKp}pL+ 6c|pKCi|tU0#<f|nI3Vsxa<1Mowa>'\?]nkVOcqbD,\"+:L[ZV]YA+\""
    /* 0 */ "!'6IQLLQK7'!%8WgX\?=UfX9%-OpoK*)GmqR09aylC&%Aj{e<Ck}j\?$$\?i}lDGn}i>#$\?i}oHGn}i>#$\?i}oHCk}j\?$$\?i}lD9azlC&%Ajzd<-PpoK*(GlqS0%8WgX\?=TfY:%!'6IQLLQJ7'!"
    /* 0 */ "!&6KWUSUL9(!%7VjaJG]j[<&.PprR0.NqsU1:c{oI)'Fm|f<Bl~nG'&Bk}mEGn~nF'%@i}oIGn~nF'%@i}oIBl~nG'&Bk}mE:c{oI)'Fm{e<.PprR0.NqsU1$7WjaJG]j[<&!&6KWUTUM9(!"
    /* 0 */ "!'6JUTOF7)\" %8NTKBBEC8+\"(EZI/&(2CL:%)I\\C& !'BYF()I]B%  &C]I))I]B%  &C]I))I]B%  &C]I))I]B%  &C]I))I]C&  &B\\H)(F\\J/%$-DS@'%8OTI;:CHA1#!'6JQJHH=-$!"
    /* 0 */ " %5HPPQN=*\" $4OXJ\?EUV\?( *G^P2%*C]S3\"0S_B' \"6ZaC(1V[9# !1WjQ-1VY7\"  .SlW01VY7\"  .SlW01V[9# !1ViP-0T_B' \"6ZaC(*H_P2%)B]T3\"$5Q[K>DTV@(  &9MSPQN>+\" "
    /* 0 */ " #/@HFFHA/# !,GTF66FTG-!$;YS3\"\"3SY<%*J`J*  )H`K*.TbC&  &CcU/1Yc@%  %AdY11Yc@%  %AdY1/TbC&  &CbT/*J`J*  )H`K*$;YT3\"\"3SZ<%!,GUF67GUG-! #/AIFFIA/# "
    /* 0 */ " \")>SWTP@-# !(>XYJDPXI1#$5UaD*'8W_G**Ge_8! (C]P..PhW2\"!\"5TO..QcM.$$\"2RN..PaJ-$$\"2RN..OdQ/\"!\"5TO.+Kf\\5! (C]P.'>]a=$\"2U_G*\",DWN>9GYL1# \"+>OQOOI4$ "
    /* 0 */ " %/DX[[WD/$ %4M`_SS``K2$,LhfI22JfhK,3[ub:((:bv^45aw`<55;_xc66bv]AEC\?^xc66at\\>>==^xc65`v^7+*7_xb63[tb8##9bu]4+JgeG12IfgJ,$2K^^RS`^J1$ $/DW[[VB-# "
    /* 0 */ "$1IZ[XZUB-# .JcfUJS`[B*!8[fR7,5ObT5#;^Z<(#(AaaC);\\R3+++=`mU1;[P67;4>`t`7;[P66:4>_t`7;\\R3))*=`mT1;^Z;'\"'@aaC)8[fR7,5ObT5#.JcfUKS`[B*!$1HZ[XZUB-# "
    /* 0 */ " $/DV[[XL6&!!.I``UQX`Q5#$:\\bI3.<YcH*(EbV5$#-NhV0-QfO2.11Gf[42YjN7BI=Fc\\42YjN6@F;Ec\\4-QfO0+-.Ff[4(EbW4#!,MhV0$:\\bJ3.<YcH*!.I`aUQY`Q5# $/DV[[XL6&!"
    /* 0 */ " $2GUXWTE0# !/L`YLM[`J-!&@`]>+-Ca]:#,PgP-!\"1TdG(0XgI0100LfS.2ZgH=QO;IgY12ZgH=QP;IgY10XgI0111LfS.,PgP-!\"1TdG(&@a]>+-Ca]:#!/L`YLM[`J-! $2GUXXTE0# "
    /* 0 */ "\")<Wb]]]I.\" (=XpmY\\nb\?)\"/RljS:FkoT9&1ZoX7(@jylO.1[mO,$\?k~xZ11[mQ1.Im~x[11[nT:>Ws~x[11[nS79Rq~xZ11ZoY9-ElylO./RljS:FkoT9&(=XpmY\\nb\?)\"\")<Wb]]]I.\" "
    /* 0 */ "!&4N^\\\\_P7(\"$4NinYXllV:&(BcuhC>[ohH))Ilwb;.C^gK**KloX:*1NcK**KidO>1.IaK**KidO>1.IaK**KloX:*1NcK*)Ilwb;.C^gK*(BcuhC>[ohH)$4NinYXllV:&!&4N^\\\\_P7(\""
    /* 0 */ "$0F[_]_P5&! .Jeo`\\nmR6% 8`xnLCasgE( ;fzkH7HbjS4%;drdQ@<RljO0;bi[VNDTqzc9;biXKB@Tqzc9;dr`B06RljO0;fzjD3GbjS4%8`xnLCasgE( .Jeo`\\nmR6% $0F[_]_P5&! "
    /* 0 */ " '=Vbb]P=-$ #4UonbbjaF+ ,KhkT>HirT/ 4^s^:)<dsX4\"7evY6.\?[oeE*7evY>\?BLgs\\37evY>\?BLgs[37evY6.\?[oeE*4^s^:)<dsX4\",KhkT>HirT/ #4UoobbjaF+  '=Vbb]P=-$ "
    /* 0 */ "!(;Raed[F/# &<[pphipfH,!0UrqX@Get^8#5awdA+6YtjE(6du]A=G[ttT/7dt]OZ`duz_47dt\\KSZbtz_46du[;2<XstT/5`wd\?'2XtjE(/SqpW\?Fet^8#&;ZooghpfH,!!(:Raed[E/# "
    /* 0 */ " #0FZbb]M6% !-KhogdllS3#$;btcE@ZskF))InrR0,ImuW0/UupP;9Hhw^33\\ypWRSQev_43\\ypUNOOev_4/UupN53Egw^3)InrQ.*HmuW0$;btcE\?YskF)!-KgogdlkS3# #0FZbb]M6% "
    /* 0 */ " $2I[ccZF0# !0OjnhiphL-!&Aht]BEaud=%-QsmG)-MqpK*1YvhC25HltS.2\\xgKMNOkvX02\\xgKMNOkvX01YvhB24HltS.-QsmG),MqpK*&Aht]BEbud=%!0OjnhiphL-! $2I[ccZF0# "
    /* 0 */ " !'5IUX]XA,# $6NVOKYeX@)!)D]P5.<TbR0#/L`J,$,A_Y3)>Y`E*%&6YY4/Og`A)&%3WY4/Og`A($#2WY4)>Y`E(!#5YY4#/L`J+#+A_Y3!(D]Q5.<TbR0 $6NVOLYeX@) !'5IUX]XA,#"
    /* 0 */ " %2HZ``YG1$ #3Qgh`bkgN1\")GjnR:=XqhD(/Vtg>%'BjsT.3]vb7!\"8dv[24_w`4  6bw^34_w`4  6bw^33\\vb7!\"9dvZ1/Uth\?%'CjrR-(EinS;>XpgB'\"1OfiabjfL/\" $1GYa`XE/# "
    /* 0 */ "!%/>OVTJ9,$ \"2HOHFGIMD.!#8RL2()8SU7#\"0@:( !.LT9#!$)'\"  *CL6#       )\?H5#       )\?H5#!$)'\"  +FO7#\"0@:( !0RZ;##8RL2()7RT7#\"2HOHFGHG>,!!%/>OVTI7)# "
    /* 0 */ " \".BQUUQB.\"  *DYUIHTYE+ \"6VX<**<YW7#&A]M-  ,N^B&)H^G(  (G_J)+L^D'  'E`M++L^D'  'E`M+)H^G(  )H`I)%@\\N-! -O^A&\"5UX=++=ZW6\" )CWTIIUXC*  \"-@OTUP@-\" "
    /* 0 */ "  (:JTYZL6(\"  -M]SPY\\Q;&  0VaA1\?VaJ*#+Aac=%-LcN+(Batg<\"(GbN++Nr~i<\"(GbN++Nr~i<\"(GbN+(Batg<\"(GbN+#+Aac=%-LcN+  0VaA1\?VaJ*  -L]SPY\\Q;&  (:JTYZL6(\""
    /* 0 */ "\"*=Vbc_N6&! '>[nlgkhS6%!+MigQEPefK/#-PeQ5*7Xn_>'-P_C'!.RrnL+-P^@% .RssR--P^@% .RssQ--P`E)\".RqlK+-PgU8*7Xm\\<&+LihQCOefJ.#'<YljejgS6%!\")<Uab^L5&! "
    /* 0 */ " \"+<OZZM7'!  '<V^[\\]R8% \".KaT\?@V`E( (>[bG,.LbN.\"0UneA&)Hf]\?(3]te@&)HjmP/0Tlb@&)HjmP/*D_`A&)Hf]\?(%6T`G,.LbM.\"\"-KaT\?@V`E(  '<V^[\\]Q7%  \"+<OZZM7'! "
    /* 0 */ " !)=UcfcQ4#  %:[noosiJ-\" )HjjTM_obA(#2Sl]<1KnqP-(BbmT1(CluT.,OppN-'BluT.,OppN.'BluT.(AbmT1(DluT.#2Rl^<1LnqP- (GjkTM`oa@' %:[nposiH-\" !)<TcfbP3# "
    /* 0 */ " #0FYbbYD-\" !,IelfglcF* #9`q\\AA\\p]6\"&CknI**IniA%(Hni@%&ClnH()Jnf<#%BlpJ))Jnf<#%BlpJ)(Hmi@%&ClnG(&BjnI**Jni@%#7^p\\AB\\n[5\"!+Gdlfgk`C)  #.DYbbV@+\" "
    /* 0 */ "!&3J[[[[J3&!#2OjmYYmjO2#$<bykHHlya:#(Ej|kEEk{d=$+Lp~kEEk|iC',Or~kEEk}oK++Ko}kEEk}oK+'Ci|kEEk|iC'$=d{kEEk{d=$#:aykHHlxa:##2OjmYYmjO2#!&3J[[[[J3&!"
    /* 0 */ " \".BQOPSG1$  +Gb`GF`fM0\"$9_qY31TpeA')InrP-)FkqP-.StpL-(@ftX00XvoK.*@etZ10WvoK-)@etZ1.StpL+'@ftX0)InrP-)HlqP-$9_qY32VqeA' *Fb`HHafM/\" \"-BQPQTH1$ "
    /* 0 */ " #1GWWWWH1$ \"/MhfQRhiN0\"&@fu_9:_vgB',PrwX11WvsQ-1YxuU/.Stx[23^zuS.-Qtz_33^zuS.-Qtz^31YxuU/.StxZ1,OrwX11XvsQ-&@fu_::`vgB'\"/MhhRShiN0\" #0HYXXXH1# "
    /* 0 */ " &6KVTUR@,\" #3Rh_LRe`C*!(EiqS4<_p[8$-RspL,2VskG)0XwoJ*-PrsS.1ZxoI),NrwY11ZxoI),NrwX00XwoJ*-QrrQ--QspM,2VrjE((DhqS4<`p[7##3Qh_LSe`C*! %5KVTUQ@,\" "
    /* 0 */ " $3JWSOLB3% #3O_VB:>KN9&+HaV:&\"*FaT24YeH*! &=_`;:`dB+,,'/M[<<cbA8JJ3(AU<<cbBA^^<+CW<9_cD:LL64R]=/O`H/--,\?aa;$;YU:'%1McT2 -K_VB>JVR9& $3JWSQQG4% "
    /* 0 */ " &9LQPMF:.$ !3TZF:9AMH/!)F^I+\"\"+GT7!9_d=#  #=VB&AkiA13-&=`W4AkiJNZF-=gg>AkiJNZF-=gg>AkiA13-&=`W49_d=#  #=VB&)F^I+\"\"+GT7!!3TZF:9AMH/! &9LQPMF:.$ "
    /* 0 */ " $3GSQOSN:'!#2NZO\?<IZU9%*F_R4$$/LcP.4ZdA%  $>fb8:ee;(/1+<fg<<hf<5QXAAeg<<hf<:]eJCeg<:ef=0DJ:@fg<4ZeD*)+*\?ea8*FaU6%$/LbP.#2N]R@<HWS8% $3HTROOH7'!"
    /* 0 */ " &7KUWWUJ5% #5R]SIJT]P4#*JaR5)*6SaI*2Xb@'$$'AbW05^_9-::-:`]47_^89WW::_`67_^86QQ7:__65^_9)00*;`\\41XbA&!!'CcV0*IaR6**8TaG)#5Q]SJJU\\N3# %5JUWWTG3$ "
    /* 0 */ " %5L]cc^O8& #5UlmeemmX7$*IlqX>=UpoM,3[uhC+*Afv]59dxbB<<A`xe:;hy`KXXJ_xh<;hy`ISSG^xh<9dxa\?43=_xe93ZuhA('@gu\\4*HkqX\?\?WqmJ+#3SkmffmkU5# %4K\\cc\\K5% "
    /* 1 */ "%5FPYbW7#   ':LQZoh\?$   #,43Adg\?$    \"\"\"5ag\?$       5`g\?$       5`g\?$       5`g\?$       5`g\?$       5`g\?$   !$(*<ciF-)%!$2CJVnq\\MF7&%8OX\\bc]YR>("
    /* 1 */ "#.<IVQ6#    %4DPZR5\"    %0;@B;*!    \"&)**(#                                                                 !#&()))))($!$/<EHIIIIC3%%3FSWXXXXO:'"
    /* 1 */ "\"*7ES]aN/   #.@MWht_5!  !)37>Xp_5!   \"$%-Nm_5!      *Km_5!      *Km_5!      *Km_5!      *Km_5!      *Km_5!   \"%'0Onb;'#!\"-;CK`tlS@0#$2FRW^daYM8%"
    /* 1 */ ")9FP]eaK-   -BOYkzwY1   *:@GaxwY1   $+,6XvwY1   !\"\"/UuwY1      /UuwY1      /UuwY1      /UuwY1      /UuwY1   #'*8Zvx]9*(#+\?KThyzjUK@,/HX[aefa[XJ/"
    /* 1 */ "$.;EQ_faI,  '9LXeu}vW0  %4BIXq}vW0  \"'+/Ej|vW0    !%>g|vW0     $>g|vW0     $>g|vW0     $>g|vW0    !&@h|vW1!  \"&/Hk}wZ6%!\",:G[r}yfK4&#1DR[cfe_Q;'"
    /* 1 */ "+9FS^eg]A(  +<Mat}~qL*  %0@Ys~~qL*  !%0Pr~~qL*    *Lq~~qL*    *Lq~~qL*    *Lq~~qL*    *Lq~~qL*    *Lq~~qL*  \"&2Qr~~rQ2&\"+;Mbw~~wbM;+.DV_egge_VD."
    /* 1 */ "*@S`ffdQ2!  2Sgmw}|e9\"  -EMSiz}g:\"  $*,:^x}g:\"    !3[w}g:\"    !3[w}g:\"    !3[w}g:\"    !3[w}g:\"   \"#5]x}g<%\"!%19Igz}mN<4'/Makv}~xleS2/NbefggffdR2"
    /* 1 */ "*AU_eg_F*   1Shox}sR-   /GPWm{tR-   &.0>cztR-   !\"#6`ztR-     !6`ztR-     !6`ztR-     !6`ztR-   !$';bztV3&$!)9CQl|xdMC9)3Wkqy}|vpkV32SeggggggeR1"
    /* 1 */ "!&.>TU:$    #-:LfgB%    \"+5B^eC%    !$'4WdC%      !0VdC%       /VdC%       /VdC%       /VdC%       /VdC%     \"$3XeF+%$\" #.;KdmXEA;.#$5JU^a[TRJ5$"
    /* 1 */ "':O\\cf`I,   ,Iakt|vW0   )>JObwvW0   #*,5TtvW0    !!-QsvW0      -QsvW0      -QsvW0      -QsvW0   !\"#0StvX3#\"!%1;G`wycH;2%-Lclt||uldN.-KafggggfbM."
    /* 1 */ " #*5EWY\?'   !+<HTjlJ)   \"-;<CblK*   !%)&4\\kK*       2\\kK*       2\\kK*       2\\kK*       2\\kK*       2\\kK*       3\\kK*    $-3CdoV<0'!!(9EN\\`VK@.\""
    /* 1 */ "$/=P`dT5\"   );Mbv{e;#   (7F]u|e;#   \"(5Ts|e;#    !-Pr|e;#     ,Pr|e;#     ,Pr|e;#     ,Pr|e;#     ,Pr|e;#   !$1Rs|g@)%$!'5Haw}oTE@5'*@S^dfbZUQ@*"
    /* 1 */ "!&0@RafY:$  &6IYky~lC&  )<IOcx~lC&  %.18Vu~lC&  !\"\".Rt~lC&     -Rt~lC&     -Rt~lC&     -Rt~lC&     -Rt~lC&  !#$1Uu~mF*#!&2<Haw~rVA5'(;KT]dgbXO@*"
    /* 1 */ "  /L[^dgU2    ,CO[r~g8    #),@i~g8       8g~g8       8g~g8       8g~g8       8g~g8       8g~g8       8g~g8    #),@i~g8    ,CO[r~g8    /L[^dgU2  "
    /* 1 */ "%4IYbfX:$   *CZfqzkB&   )<GJ]tkB&   $+,1OqkB&   !\"!+MpkB&      +MpkB&      +MpkB&      +MpkB&      +MpkB&   %/6\?YtoP;6/%.MagqzymfaM./NbffgfffbN."
    /* 1 */ "!&0\?P]Q1!   \".AP]n`6!   #0@CJc_6!   \"(.,8\\^6!   !\"\"!3Z^6!       3Z^6!       3Z^6!       3Z^6!       3Z^6!   !#%&7]`;'%#!$0>COhjQD>1$&8MUX``YUM9&"
    /* 1 */ "!&2CWc^D)   &9RbozsP,   *EYZbusP,   (8=:NpsP,   \"&%*HosP,      (HosP,      (HosP,      (HosP,      (HosP,   #+2:SruY=2+#*DX`kxznaXD*+G\\bdffdb\\G+"
    /* 1 */ "\"+:L\\eY9$   %7O^jxlB%   &7HKVplB%   #+00DklB%   !\"\"%\?jlB%      $\?jlB%      $\?jlB%      $\?jlB%      $\?jlB%   \"'-2JmnL3-(\"':NWdvveXO;''>U^aeea^V\?("
    /* 1 */ "!&.8ESI.!   \"+9AL_U3!   !(23;SS3!    \"$$/NQ3!       .MQ3!       .MQ3!       .MQ3!       .MQ3!       .MQ3!    !\"#0OS6$\"! \"*5;F\\_J=7,\"$2ENS[\\UOG3$"
    /* 1 */ " #*3BVS5\"   \"*8DTng;\"   \"*48Hkh;\"   !$&&<hh;\"      \";hh;\"      \";hh;\"      \";hh;\"      \";hh;\"      \";hh;\"      \"<hh<\"   !&.4IllI4/'!\",:CO__OD<.#"
    /* 1 */ "!'1@Q`\\B)   $1APdwqO,   $0;C[vrO,   !&(2RsrO,      ,PsrO,      ,PsrO,      ,PsrO,      ,PsrO,      ,PsrO,    !!.QssP-!! #,6C]vv\\B6,#%5GQ[dd[QH6%"
    /* 1 */ "!&/>Q_cR0   $1BTjy{b6   %2=Mj||b6   \"&);c{|b6      6a{|b6      5a{|b6      5a{|b6      5a{|b6      5a{|b6    !\"7b{|c7\"! \",6Ji||jJ6,#%5GT_ff_TH6%"
    /* 1 */ " !%-=TZD*   '2=IXknP-   /GRQRajP-   +;@78SgP-   \"&&#-PgP-       ,PgP-       ,PgP-       ,PgP-       ,PgP-   \"%''2SiS3'%\"*;EEMbpbME<+.GUVX^b^XVI0"
    /* 1 */ "  #/F^g_E*  &/:Nhy~tR-  3P`fox}tR-  7ZeYWiytR-  -@D;A]wtR-  #''):[vtR-     %9[vtR-     %9[vtR-  !#$);]wtT1#!*9@CPgywaI9*7Zklpw||umZ76WggggggggW6"
    /* 1 */ " \"(7N`dQ0   '4DWjx{a6!  3Paadsza6!  3MSFKiya6!  &//*<dya6!     \":dya6!     \":dya6!     \":dya6!     #:dya6!  &057IjzhF60&2P`biv|vh`Q43RcdefgfecS5"
    /* 2 */ "(:LWZZ]^P8(\",FVUPOYiiT:');B8/-;XlhL,#(*%\"\"0NhkP-    !$6Vh`D*   !'6NhhM2$  \"):WjkW7%! !+@YmkS;(  #-B_leO5'\"! *EbslQ:/,,(#0Ut{oZNMML>*.Lbfb]ZZZWF,"
    /* 2 */ "\"+;KPPPPG6)\"%7KND=>HVS='$2=7*#$0L`M,!%(%!  (E`Q.  !   \"/M_K,     #,CXT;&    #-ATS=*\"  !%0AOM;)!  !%2DLE5'!  !&4GL@1'##\"!%7Q_VG@>>;1%(\?V^XSRRRN=("
    /* 2 */ "$2ETYZ[XH1# *BVXQMSa`G,!*@K@1,3LbW7#%03*#!'@_]<%!##\" !-IaV5#   !#-AXZB*!  !%3HWTA-\"  !'7MYQ<*\"  \");PWK6'!   (>W^O:.**)'\"/SmjZNKKKI<).Ma`[YYYYVE,"
    /* 2 */ "$3GSVWXVK7'!':MQLINZbT7$$.52,*-@_eF(!\"#\"! \"2WgK*      %;]bC'     %5Q`P3#   !'7Q]P7&   \"*=S\\N6%   #-BX[H2%   #/H^`L6+('$!(CdpdRIGGC5&)C]c]XWWWQ=("
    /* 2 */ "4O[[[^dg^D+!0FOOO[r~sU6%$),,,@i~wcH/     8g~zpX7     8g~xfK0   $/HkxhL1$ !&5PgofM5%  %7QlsdM6(\" (:TmznM5(\"  9[r{~kE1-,)$Ak~~~r[OOOF09Xgggd^[[[O4"
    /* 2 */ "$0BQVVY[O:*#*<HKGFPai[B*(470+*6TpsY3\"%%$\"#1Ss{b7     &;]vw\\4   !%6TmtgJ-  !'7RluhO5% \"(:VmuhO6'!\"*=ZpviN4%! '<Xq{oT9*%$!0Rnz|mUFCA8(0Obff`XTTSE-"
    /* 2 */ "+\?S_dffaR<)!7Zigegows`A)6PQA9<Pl{w[5(1.%\"$:`y|e:!!   $<czx\\5    #2QowfE*   %5QkrbE,\" !':Vmq^A*! \"*@]qoY=)\"! +DbvyhO>882'8_x}{rhdddU56WgggfeeeeV6"
    /* 2 */ ",G[acefbS:' 2VkgbgqwpU5#-FND:\?TpyhF)$+,'#'@hzmM,    !(DjxeC(   !)=\\qlP2\"  #-C_ogN4$  %2IcnaG/#  %6Qhp`D0'%#!/Qnxr]IBA@7(4_z}yrmkkiT10QeggggggeQ0"
    /* 2 */ "+DX`dee`R<*\"4Yljfiqwr_@'1MSF=@To|tT/'0/($%;azx[2!!   $;bztT/    &5Sovb@'  !);WmrbD,! #.D^qo[@+\" $3Lfuq\\B0*&\"/Olzzn[NIH=*7a{~|wroonZ53TfggggggfT3"
    /* 2 */ "0QegggaO5&! 3\\tvvxxmS7&!,FUWWas{jI.#$+/00Cj~pO2$     8g~nI+\"   !$=h{hA&    &6QmmS5$  \")<WgcO5&! $/D`tnS=2)$!,Idw~taWQC3%3]w}~|xvqaI,0Qeggggge^J-"
    /* 2 */ "';OZaca[O:(!.PgjhjpupZ;%-IUKBCUnzpM,%/1*%':_xuU/!!!  #9_xqO,    $1Omu_=%  !&6Piq`B*! \")<Wln[\?*\" #.D_qnX>,%#!*FewxiSEA>4&0Wv~|tmkjfO.-LbgggggfbL-"
    /* 2 */ "\"&3JXZ]^Q6'\"'6DKMNXihT=((:B7-,8PcgQ.#+,&! '7ObR.     !(7FL\?)     !*:>4)#   \"\"!$**$!   \"&'#      !#&))# !%*)\"$.42/,+,7D=(*AQPNMMOV^L-*DW[ZZZZ]ZG+"
    /* 2 */ "&5GOOMPSL9(!-K\\Q@;@P_V;%,FL8'#&8ZiN,%./&!  0UiP-!\"!   #7W^A'     #0JZJ/\"    %2GVL4$   !&5IRG3'#! !(8KPB.&-0'!)>UZK:15EF.'=]nj^WVZcV2*D\\da_^^__M."
    /* 2 */ "$3EIDCGKD3% '<MC53:L[M0\"&5;.\"!%;]^=%\"'(#  !5Za\?% !    #:[X7#     \"-GWF+!    #,@NE0#    $/\?I@.#   !&2AD:+###!!(8GH;/)*/.%&;U^VKGFIL@*(AX]YWVVXUC*"
    /* 2 */ "%6JOJHLOH6&!*FXL:5<N_S5#)\?E2#!$:]eE(#*+$  !2YhJ* !!   #9]a@&     !,G[L0\"    \",@QJ3$    $0BNE1$   !&5HOB.%%&\"!(:PUF3*-76(&:Xg_OHFLUI-(AY`[WVVXXF+"
    /* 2 */ "9Wa\\[^aV\?-# AfgUO[pqY=' \?^S6,\?ewlR6&8NC) 4]uufK0,82% 5_wvfK0#&%\" 7e|tY;(   \"'>cthK-\"   )=OWVK7% &/5=MQB5021(4N_^QB605JR9=cxtaROOUgfA8Ved_\\[[\\aW9"
    /* 2 */ "&6JSPNV\\TC1$.IYO\?<MfpgO0/HJ5&$1Rq{d9(30%! 'Ck}i<\"$#  !,Jn{e9     &<`snR0   !'7QdbM4$ !%-<OUK=0'#\"*:JRSE4+-1**C^ibVKDBHI35\\vysnkjjm_:4UfgffffffV5"
    /* 2 */ "/K\\ZVYacU>+\"9^ePEOhxs_B):YR4'2OlytV11D=( &;\\vx\\3%+)\" '=^upQ/   !$4SkmX:&   &5NghS9(! #+<MZ[J6/-&$1I[YLA85CH3/MhqeVPPTb];9byzwsrrtve=6UfggggggfU6"
    /* 2 */ ",APOLPY[N:)\"7WYD9\?Wnp^@(5LC+\"&@f{uX2)0+\" \"6^y{a7!\"!  \"8`ywZ3     (EiveD)   !':Xi_E-\"  #,=R[P<-'#!)7GRQC2)19-*B\\e\\MA;>NT97^vwphffhpe=6WfgfffffgW6"
    /* 2 */ "$/@PXY]_T>,\"(>OSONXkp`C)'7\?8/,;[utU/\"&(%\"\"/RswZ1     #5XtvX1    \"-HgukL,   \",DbriP5$  #.EaoeL2$ !&4Kck^D.#  &8RipaG4+)&\",MlysbRLKH;(,I`fc]YYYUC*"
    /* 2 */ "$3HX`dc]N9(!(@YccdjqnZ:%&7DB:9E`uoN,\"&)&#\".OrtT.     \"2UsmJ*    #/JhoX6$   $2LflY;&  !&6RhiT9'  !':VjfN5&!  &<[qr^G:76.$/Rr|ynecc_J-.Lbffeeee`K."
    /* 2 */ "!'8LTTUUN<)!%9T[OEEP^Y=&)BUJ2''4RfP-&4:0$ !+LgT/!$%\"  $6VbH*    !'7N\\O4#   #-\?RYL5%   %4IXVE1$  !&8P[Q<*\"   $7T`Q:+&%%$!,NjgSFBBBA7(.M`]WTTTTRD,"
    /* 2 */ "'7M\\][^T\?,# 0KbfYUejZ>' 1JUL97PiiL+ '25.&*DdmP, !\"\"!!/OkoP,   !$.EesgH*  !&5McnfL4% !'9Rjm^H2%! )=WjjW<+$!  8ZroX\?0***(#@i|s^PLLLKC/9Xfc]ZYYYYM3"
    /* 2 */ "\"+<P]]]\\P;)!&<YieWXgkX9&*D^_J69VpmO/&6C@1&0QptY4!%('%*\?`vpP.   #-B\\qva=&  %2KdssbF,! %6Pjvp]B,\" \"3RmujS;)\"  *FiyoV>0++(#4Yu{q]QMLLB-4Sefc]ZZZYL1"
    /* 2 */ " $2G[cebVA-#!.KfojglpcF+#4Sf\\G@Qnu[3\"-\?G:+*Bix_5!#()%&3QnoR/   !&6QinZ;&  !)=XlmY<(! \"*\?]niS8'! !)@]ogN5'#\"!%9Zrs_I>;:3&-Nm{yogffdQ0/MaffeeeecP0"
    /* 2 */ "!)<R`dd`R>+\"'\?^pnggnp`@'-LghR>>WrsS/)<JE3%,KouW0\"'*(%(;[smK+   #,\?ZooV6$  $1IaniS8&  %6Qhm_H2%  $5TlmX>,$!! -NnxiP>9992'6`z|tjfeeeT33TffffeeeeT3"
    /* 2 */ "\"*9JSUUQB/# #4MVNFITXE,!#4GD1(,@YT6#!(/,# #7UW8# !\"! !)@WN1\"    \"*<PQ;'    $.BSP<)!  !%3HVP;)!  !&5KVL7'!   #3MYM8*''&#!&AadRGDDD\?1$&>Y^WUUUUM8%"
    /* 2 */ " %5L]dbZJ5% \"3SknhgmiP0!$;\\gUAC\\qc<$#1DE5'/Ppg@%!$(($&:\\q_9#   !(:WmiJ,!  \"+@[lgN2#  \"-E`laH0#  !+Ecm\\@,#!  %<`tkR\?874+#)In{tidcc[A((B]ffeeee\\B("
    /* 2 */ "!(<U\\YZZM5$ #-DYUNUb_@% #+8\?60<WaC& !$'(%&5TaD&      )@]cD&    !#5UkcA&    %3LhjR5$  !&6OaaO5&! !%6Qb\\B-$!!!#/Ia^I2(),*#*C^lbQIGHJ\?*-H\\a^XWWWWG-"
    /* 2 */ "&;QUQS[WD/$ (CXN\?DZldI.\"'<F5%)Dhs\\9$#,0'!%>et]9$!\"\"! )GjoR0\"   !&9Xk^='   !'7P_W\?*!  \"(7LVL8(!  \"+=OTH6+('$\"'>[g]OHEEC8'.QpxsnmmmiQ/-KbggggggbL-"
    /* 2 */ "%9OSMNVXK7'!(CYM;<PilV7$&;F4#%;bxkF(\"*-% \"6^xnJ) !!  $<cwe@&    \".LjkO0\"   \"-E^cN3$   $/EYYE/#  !&4HTN<+#!  %8SbYH<875.$,Mmumeccc^H++I`feedee_H+"
    /* 3 */ "\"'5KY[[YK5'\")=LOOOOOOL=)+DM;.,-3F]Q/$/1*&*08J\\O.  \"'3EQVTJ:(  #)8O[\\TE5'  !$*379GXL-       $\?dZ1$/1(!  $\?dZ1+DM;.,,/C^S/)=LOOOOOOL=)\"'5KY[[YK5'\""
    /* 3 */ "%1BPVVTL;)! )>LKFEITP7$ (8>2)'/KY@& #()%\"#,JZ@&  !\"'/5>OR9$   $.@MSSF0\"   \"*9DKPJ6&! \"\"#'*1GYO8&$,.'! (CbeK,)<B3)'.HcaF+*\?MJFDJY^L3%%1APUUVUJ5&!"
    /* 3 */ "#*6EPSTSL>/#!&/8\?@BL]_G+ !\"$$$%2QeR/      \".KaQ/   %-25D[^G+  !+>IM[h[='   (5=@Na_E*   \"$&'0I]O.!!!!   $8UP/$,.&\"!#,E\\P/'8C@;:<J]^G+$0AMPOPVTD0#"
    /* 3 */ "\".BT[]^\\L6'!%9PWTSYdgT5#$3>80.4HdeE(!%'$! %:]gI)  !'.39La\\=%  $4KW]gdJ.\"  $4KW]geM2#  !'.28I_aG*\"'(#  $4UjV/(9@7/.2C^kR.+EWWSRWag\\\?'&7KW\\]^\\O;*\""
    /* 3 */ "$3GSUUX[Q<)\"&7HJEDK[fY<&#+0,('-B`gJ*!\"\"#$&,A^cF)  \"+9AIYbR6$  #1FS[fdK0#  !(29@Rb[\?'   !!!&6UgP-!\"#\"! !-LgU/$-0+''+;XgP-(<IHEEKYdZ>'&7JSVVXZQ<*\""
    /* 3 */ "/CRX[^dg_H0$9V[RO[r~xfK07MG3,@i~znV6(10**@i~u^B, #/>IZr~rQ0# %3FScu~tZ<)\"&*05Fdwyr[9(0,# ,Fau~kA0\?8& )>Zs~kA5JD2,:Ypxxc=6PWQO[r~xfK01GUY[^dg_H0$"
    /* 3 */ "+DW[^cfdO/  )=LOZq}z_4  \"'+,\?g}z_4  \"'+,\?g}z_4  )=LOZq}z_4  +DW[ct~z_4  $/68Ebuxc<'\"    +C[qoV=)    (:Sor^D+\"'+,:Vim_B/$)=LOZppX@*  +DW[^bV9(\"  "
    /* 3 */ "%3HWYW[a]I2%*ATWMHSgriM.(9A:.*6Tqx`5\"'('$%2Qq{b6  \"(18F`sqV1 !%3DP[lsdF, !%0=FPdqhL. \"#%(*3Mkt]4$+,'\" 'Afxc6+\?E:-(.Hiu_5-GWUKFK^nhM.'7JWXVX^\\I2%"
    /* 3 */ "!#*:LRV[R>/%$*-3:>JcndN0%*($##4Yuzd9\"$#!!\"2Yvya8 !\"'-1AatjK-  #0@HUjq]='  #.;BOepfL/ !\"$(*7Vovb9#'$!  ,Mm{i<,93'##1Rozf;/DF@=>IalgS3'4DNQRV[R@2'"
    /* 3 */ "#.DYbdecV\?*\"'<U_`cmwv`>'%6B<5;So}pJ+\"&,03;Snwc\?'  +F[cmwpR1\"  ,G^fpytY8%  $.6=PjxoQ2     #2Tt{e>'*&! #1Ss{f\?6HB659LgyrV49U`_`clupZ;'+>S`cdd^N7'!"
    /* 3 */ "+D[dffgcXC/#0QfigiryveG+*>E\?9=So|x\\4\"'($#(@fzx]5  $,4;PlwjK- !+EYbmxtZ9% !-I_hqyv`@(  &3=ETjxsX3$)'%%):[v|e:/CD<9:Hdx{b86XigfgmuujO//J_efffbWF3$"
    /* 3 */ "+F[bcefcXB,\"/Rijgltzt_@(*@LFBI\\r{oP-#)--.4LlymN, \"+;DJ\\qqZ;& #4RemtxlO2# !/I]enwt`C)!!$.7>Qlzu[4'..**0Fhz{c92KQIFK\\q{tY47\\nmlouxs_B)/J]cfgfaT\?+\""
    /* 3 */ "$4KZ^`b_P=,\"'=SXWZfrqaC)$09503GfyuV0!#$\" #7^xuV0  $+16IgteF*  ,DT[guqU5$  ,FX^hut_='  %/6:IdwsV2\"$#!\"$4Xu{c:,87102Caxx]63LVVWYdqqcG,,\?Q[_`b_P>.#"
    /* 3 */ "%:TbefeaWC.\"'A]gghovveF)%2>>;>Nj{vV0!$&&(,@cytT/  %2\?HWmub@'  )D]iqyrV5#  (>S\\ftveE)  \")/4B_vw\\3#''#\"#1Ss|d8-@D>;<Hawy]44VhgfglrseG*.I]ceed_TA-\""
    /* 3 */ "#->MSUUSG4&!%5GMIFIS\\Q7%$.63,)+<ZdH*!#%#!!%6WeJ*  !%,2:J[V<&  \"-@MW`ZD-#  \"-=HOWXI3$  !$),/:OYD)!#%#! !)F^M,$/5/'%&0L_K+'9IICABLYW>'$2DPSSSTN<+\""
    /* 3 */ "#1GRUVVSF2$ #2DJGFKW_N0!!&,+((,@``;#   !\"\"&<^_;#  \"*5;AR^O0!  $3JV\\c[A)   \"-<DJV\\N2#   \"%'*9V`E(       ,NeM+#*-*''*:XbF((<IIEEJU^R5#':LSUUVSG5& "
    /* 3 */ "&5HX^_`S;*\" (;NYZaqpW8$ &3;=;Jl|iB& \"&(('<h~mD&  !#(-Ciyf@%  \")7EYoqX8$  \")7EYoqX8$  !#(-=ZlfN4%$*)# *B_ndI,,AB0(4Ohn[\?)0QZNGSkzmI+\",ETWW[cgZ;% "
    /* 3 */ "$5O^bdb\\O;(!&\?]hfipuqZ7#$4DD>@To{kD'!%)(&+BhzkD'  %1;CUnsZ7#  ,H`iqwlM.!  +EZbkus\\:%  $,27HfxqP-#(($\"$7]xx[2+AG\?:<LhysS.1Tggefmsp\\<&+F[addc]O:(!"
    /* 3 */ "&8INJGKTR\?+\"+HZN<6=Rg]>'*AJ8&\"'@ehF($,/(%'.E`[;% !\"&0<HXZD,!   &4BNZYE/#   \"(.4CW[E*!\"\"   \".LeV0&/-$   (Ef[2.FF2%\"$2PhV0/N[M>9=L^\\C)(<OSNLOSO>,\""
    /* 3 */ "#2FOLKNPF3% '\?UN<7=O^O1!&9E6%!%=a`;#\"(+%!!'\?`\\8# !!#+4@SZF,!   &6FT]T;'    #,5\?NYN5$ !! !\"%6VdK+%-,$   +MhV0-EF1#!#1SfP-.MZJ:69HZW<&';MPLIKNI9)!"
    /* 3 */ ";X`[Y]dbQ8& CddSMZpxlN- :OG4/>]tuY1 +3-&'8XrtY1 \"##,;QisgK,   $5Lbts\\\?(   \",;MdqgN3$%($\"%/IhtiM13>3&\"'\?cxu^;>WM7-3OmwlQ4\?`eVKRgumU9'4N^\\XZaaQ:(!"
    /* 3 */ "*@TYWY_`Q7&!.CNLHM_rnU7%*32,).HlziE($%$%'-GkziE(!!(7BJ]qoV8% \",DV^luiK1$ \")7AJ]rs_A)!!#&)/Gk|sT1$%#\"\"%=g|vY4*20+(,DiznP0-ALJGK\\pnV:')>RXWX]`Q7&!"
    /* 3 */ "*=MRRV_`R>,#5T^M\?F_rraD*5OK3%)Dh{tV1*4/$ &\?eztT0\"#\"$-;VpubA(   *>SiwnR4$   '6FZnp_D,#%#\"%);[tu^8.7.\"  -Rt}i\?;SH.$%6Zv|f<;\\aM\?@QitlQ2-EWXSSZ_YH3%"
    /* 3 */ "*>JJIMX\\R=*!2NQ\?6<Tnr^=&/A;)!%\?g|pL+%)&\"!&AgzmI*  !&0=WpqY9%  !+>QgtjM0\"  !&1>Umq`B*!\"!!!%9]ww\\7*1*!  .St}h>9M>'!#5Yvya9;XT\?6:OhqeH-.CNKIMV[S@.#"
    /* 3 */ "(>NLLU]]J-  )@NFBI[m\\3  %28/(+Be]3  !%'%%)\?aY2   !&.7DR\\M.   \"*6CR[XE+   !%,3:J\\T7&\"   !\"$:^gR:'!#$\" !6]m`E*$-2,(+AdiO6&(<IDAI[m`:&\"(=MLLU]]K.! "
    /* 3 */ "$6NI-  /QW:$#1E@*  5aiC&!$)(#  5aiC&     #);\\a\?%     ,COOF1#     /LVK=-\"     &2\?PO6$       *@E1#       #()$!!$)(#  #()$!#1E@*  *@E1#$6NI-  -IN6$"
    /* 3 */ "!*>R[\\^_R;(!$5OZUS[loZ;&$3C@4/=^vnL+!&,-,-=^tjI*  $2DNYknV8%  %6LZdplQ4$  \")3:G_neH+!\"! !\",FerY1%..&! '=_s]3-FL=0.7QjpU//Qd^TRZjn\\\?')\?T]]\\^_R;)\""
    /* 3 */ "&8N[]]_\\I1$ .H]]US_nhL1#,@G<10Dfr\\:%$*+)&(>cpW5#  $0<CRjgH+!  &;R[fo]<&   $2CKYjaE,\" !!$(,=[i]A)%**%!!1QlnT1-AE:1/\?]piL-0L_]US_njR6%(=U^]]_]L5&!"
    /* 3 */ "$5N^dfd]M8' &>[gggkqnX6#$4BA;;GbvlF(!%(((*9YtlF(  !,>HSflX7$  #7VgmreH-!  \"2KW_jlW8%  !%,08PnnM,#''$!!(DjuW0*=D>98@WqrQ-.Mcfeehno]>&)@Vaded]O;)!"
    /* 3 */ "!'9MVVVWR\?+\"%9U^RGGRa\\\?')BWL4((6VhQ-&5<1$ \"0RgP-!$%&+17FZY>'   ':LVa`K0\"   &7FOY^R9&\"''$'+.8M`Q/*=@/#  %>c^5.N]K3('/HeZ3)C]`RGFO]_G+\",\?QWVVWSC/#"
    /* 3 */ "!'7IQQRRL:(!$8RXK@@KZV;%'\?RF/%%1PcL+%16,\" \".NbL+!##$*16CVU;%   &7HQZZF-!   $1>EOXO8%\"%%#$')1I^O.(8;,\"  $=a[4-JXD-%$,FcW1(@XXJ@\?HWZC)!*;KQRRRM=,\""
    /* 3 */ "!&3J_gggcR8&%6PjspnuzrU2)=Xh`LI_v{d9%1\?GA6;Wsx_6!#'+5EUgulL,   #8Xlvwb>&   \"1I\\jsiJ-\"&((*.7Lht_6*;EC8++@bwe:1OcdXIFVmyd9,E[kqomsxqU2$,9N`gggcR8&"
    /* 3 */ "#.CT[[\\[O:)!*Gch[PUdjW7$1SgY>.5QnhD(,BJ<*#-KliE(#)++/6DZhZ8$  !+ASajbH-\"  !*=MXeeQ5$#)*(*.6LfiM--CG8'!$;at^45YfS9-/CerY2/OgfYOQ^kcE)%3HW[[[\\VD.\""
    /* 3 */ "#-AWbeecU>*\"+Ebpnhksr^>'/NecO@GavqO-):EA5-9YtpO,\"%(.:ERhq^>'   .NdnulM/\"   ,G[cmnW9&$*--04=TnnQ0.EPF3',Imx^64VlfQBDZsuX2-IerpjkrsbC)#/DYdffcWA,\""
    /* 3 */ "!);P^cc`S>+!&=]mkddlp`@'*FbbL:<TqsS/&6B>/%+IntT/!$&)09EZlbB(   )B[hoiP2#   (\?Vajl[='\"')),28LiqW2*=H@.#$;cxd90QicL:9Mkw^5*FcokddjoeH,\"-@S`cd`UB.#"
    /* 3 */ " &6JTVWSD0# \"2P\\RHJV\\H, #6NK5),A_Y5!\"*2.$!$9[Z6! !!#)/7HYM/!   &8JU\\T;'    &8IRXUB+! \"#$(-1\?VW:$#-5/$ !/QaD'%:RL4))7V_A&#6U_RHHR]Q3\"!)<OVVVTJ7& "
    /* 3 */ "\"+\?Vac`S\?-\" )@]mkhnn\\>' *D[[KEXmkK+ %09715MhiL,! !#)8K_h[>(   !-GbokS6$   !*=RbkaE+!!%)*+1C^n]='&7FA1(3SpjH+,HbbN\?C[m`>')@]mkdcgaH-\"\"+\?VacaXE1# "
    /* 3 */ "!%3I[bc]M6% \"2OgkefnkR2\"$7T`Q>A\\rd=%\",;>2(2Rpf\?% \"%(.9I`kV5#   &=XipcD*!   &;TclgM0#!$(),2<UmeC'$3BB2%*GlpM+&>]dP=>VplH)$7VkkeemmY8$!'8M]cc_P9'!"
    /* 3 */ "\"->FDABHF7'!#3FD713BTO5#\"-6/$!\"2RZ\?&!#%#!\"%7SU9$   \")0:IRC+!   $/<GQO;)!   \"(06BPN9&    !\"#-G]L,#''\"   $=^S/(9;,\" !'B^P-+DOA3/1;NVA(&9HH@=@FF;,\""
    /* 3 */ "#3FJFFJMD1$ &:JA64<O\\I, $16+\"!&AcY2 !$%\" !'BaU0    $+3>QWB(   !(8EQYN6%    %.6\?LTF/\"   !!#&7U]B(#'&\"   -PfO,*:7(!!\"2TcI*-GM>436DWR6$(=LKFDGJE5& "
    /* 3 */ "*CUURW^U\?,\" /Q^MBOgp_@' .JL5(5VsoL+ '44(#1SqnK* !%(,5Gcoa@'  !'7I[mlS6%  !$/<Lbk]B,\"!\"\"#&0Ieo_A(&.+# %8[trS/-CA,#)\?`tnP.1T\\H=CWkkW;'.L[UPSZ[M8(!"
    /* 3 */ "%8NQKNXXJ5& (CWH8>WnlR2\"&:D1\"'Em{e<$\"),% 'Dlzb:#  !'0=VniK-!  \"/DUgn\\>(   !*8EWihR6%!\"\"\"$(8XrmL+&/,#  +MqvW0.EA+!#2UssQ-0OVB6:Mdm]>'*BROJMUWL:*!"
    /* 4 */ "    '9P\\L.     !0Ojs[2    #-BXhq[2   !+CTOTj[2  !'7PQ=Ee[2  %5IN>.@d[2  +H\\M6/Ef^9&\"2Xk\\ML[pkR=*0Pa_[\\gtq_H.&3:<<\?RlgJ4' !\"\"#'Ae]6#!    !$8SM/! "
    /* 4 */ "    %5M`dO1!   \".Kizz_6!  !)\?_t}z_6!  %8Temxz_6! #1L^VXpy_6!!,D[XBHky_6!&:W^I5Eky`7\"0NfdOETpzhE*7Ted][ev|qT4-=DEEHYr{kJ.\"%''',Elyb9$     $9WcO1!"
    /* 4 */ "    !':S[H,     %6OhoU0!   #0FU^gS0!  \"+>LFG[R0! \")9HD29VQ0!!(8GE4&4UQ0!$4JN;+'9XS2\")AWVD;<Kb]>',CTTNKLXieG+'4;<;;;Jb^\?'\"$%%%%&8XS3\"       /HE, "
    /* 4 */ "    \"/K`U6#    !)Ccvg=#    %9Scqf=#   \"1KRRge=#  !+DRCBce=#  &;QI2:be=# #3LO7&9be=# ,I_U@:JikM5'6[ojcbiuwjS32N\\]]]etufO2%.3334FhjJ1%     !2QT6# "
    /* 4 */ "    \"1L\\K-     \",EanX1    !)\?RZcV1    %9OMFXT1   #3KP:7TT1  \".GRA*2TT1  )ATI0$3UU3\"!2T_M>;G``G3'3S_XTT\\kk[F.)8@AAALbbK8)!$%%%%6VV6$!      -GG-  "
    /* 4 */ "    #5RcW6\"    \"/Liyi=#    )BYcrh=#   %;TROih=#  #3PV\?\?eh=# \"-HXE,:eh=# (BZQ5(=fi@&!2WhVEBQnpS9(3Ue^ZZduvcJ/)9CDDESopU;)\"$&&&(>giA'\"     !3TV6\" "
    /* 4 */ "   !*\?WdfT3!  !&:Zs|}f:\"  $3Ojx}}f:\" \".Jdkox}g:\"!*CbiZ\\r|g:\"$9\\kYBNn|g:\".LjeG9Oo}i\?&<_siUQau}qS4\?]jgbcmy~v]</>EFFL_u}oM0\"%(((1Np}h=$   !!(\?[fU3!"
    /* 4 */ "   %6PbgbL-   \"/Ml|~xZ1  \"+B`s{}xZ1 !*A\\ggo{xZ1 ';YhZQdyxZ1 3Si^A\?_xxZ1 >doW>Dcyy`:%@eo`V\\o{{lO16PYWV^o{{nR3'0446Edyyb>' !!!#7^xxZ2     \"1NcbL- "
    /* 4 */ "   %6QbdO/   !&9Vo{z^4  !%8Xovxx^4  \"0Pkkaer^4  )A`fN\?Qm^4  8XgR3-Ik^4  FifD,/Ll`8&#HifL@EZqhM;.<TXQNRctnXG5*3777=VpgG3*!\"\"\"\"*Jl`6\"!     &\?XO/  "
    /* 4 */ "   \"0KagbK-   !+Giz~wY1   &>_rv{wY1  #5WjdgwwY1 \"/Mg_KXtwY1 *EccE7SswY1 9]lW:8Wux^9%Fkr_QTgy{kP5Gjtnkmu|}wcB:QYYY^mz{pW:(.111<Zuy`<(     *E_bK- "
    /* 4 */ "   \")\?[g_E*    (<Zt~sQ-   !/Qo{~sQ-  !&:_suxrQ-  %5Pji\\emQ- !,HdhTBShQ- '9WhX\?;SiU3#4Qjm\\NRerfI.7Wlqnkmtyu^;*<Q`eegpwqZ9!'5BEFL_obF. !&)*+2GWI0$"
    /* 4 */ "   %<Zg_E*    #/Nq~tR-   #/G^oztR-   )D_`\\ptR-  $8XgTJhtR-  /MaY@@gtR-  :\\]F3@itV4'#=aaPJVqxeP@,<cpkkpy|umZ73P^^^fvzobP3&/333Fkv[>/&     2U_E*  "
    /* 4 */ "   \"/J`gZ<%   !*Egz~mE'   &<]ry|mE'  #4TgfmzmE' !,Jf]NaymE' '@`dG<\\xmE' 4XkY:;_yoK-#>gr^MSj{u^D.>etmjmv}{r[94NZ[[aq|xiQ4&.222@byqQ4&     .LbZ<% "
    /* 4 */ "     *E[W<%      (BbfE'      \"2SaE'       -O`E'       -O`E' '27888A[hR7'1KZ[[[`lsgN1.CNOOOUfoaF.#(,,,,7TdK/#    !%5TdK/#    $4MfoaF.    %8R`c^L1"
    /* 4 */ "    &5KP9$    !$2KecA%    \"+=PcbA%    \"-9\?R]A%   !#'*.HZA%  %,0.+1M^F.($2GOLIM^iZJ@05NXVUXfncVJ3(3988\?VcP<3( !\"#%0M^G.&#  !&2E]iZH;+  !)9M\\a\\UF/"
    /* 4 */ "   \"(;UN0!     '9Vm]5!   !$0Icp\\5!   #0BLXi\\5!  !)\?PDEa[5!  '7IJ5:^[5!  0LR>,;`]9&#!7\\bMBPjhOA8)5UaZXaqp`VH/)6>>>MhgM\?6(!\"$%&<a_;)$!   \"&9RO7*$!"
    /* 4 */ "    %7RS6\"     #1Khd=#    \"-BQ__=#   !(:HDMY=#   %6E>1DW=#  #1FG1'BW=#  ,DN\?-+FYA)$\"3PUE=@TcQ>4'.DMIGJ[h[I<*$,0115M`M6-$   \"'0J]G.'\"   $-7HSF6,$"
    /* 4 */ "    \"1MZF*     !+EdnS.    !(<P_iS.    %6IHNbR.   \"0FH7C`R.  !+@J9+A`R.  &:MB-)CaS0\"!.KUE9;Ph]A1'.FOIEIZldM;*%.2227Mf[=-%   \"*7Pg]\?-$   $2DT]YJ8'"
    /* 4 */ "   \"(=ZaI,    \"*<XsvV0   !+=L]svV0   (>QNPlvV0  !1NT@ChvV0  *>PD-:gvV0  <UTA5Ekw^>/'A\\\\RNYrzjUF32DIGGUpygP@0$)+,-Bjw\\;+%  #*1Glx_@/'  %0;J^dWF8+"
    /* 4 */ "   !/MbggZ<%   &>by~~nE'  #2Nft|~nE' \"-H]\\bu~nE'!';X\\HPo~nE'$2KXG6In~nE'.G_ZB:Qq~pM/>YhbUSbv~u]\?:KQPNQav~v]>(-.039Rq~qP1  \")5@Ws~sT5  \"-=GSagaP9"
    /* 4 */ "   $6RccM/!   \"0Pn|y]4!  !(\?av}y]4! !&8N^n{y]4! \"1LTObyy]4! )\?RH@\\xy]4! 7NM89\\xy]7%\"C[SAHezzeI8,=RSMUk{|mWF4+488Fdz{hJ7,!\"#+Bdy{hJ5)  \"/F[ef^O>-"
    /* 4 */ "    %4L__G+    #1LhxuU/   #/F\\kxuU/  \",AUW\\qtU/ !':OQCLltU/ $4IO>1DjtU/ .IVJ72IluY5#4T_QFFXrwcB).ENIFHZrxdD*$+.--3KmuZ6$   !#+FktX3\"   !%,@Y`L2$"
    /* 4 */ "   !+C\\fY:$    &<]u}lB&   #3Mct|lB&  \"-EQUi{lB&  &<OEBazlB& $4KK48`zlB& -GSA-:azmF*\":WZH\?Ki{qU<-8NSMKVm|t^G3(1446Ff{pP6)  !&1Gg{pR8)   *>P^faUD/"
    /* 4 */ "  2UgU2       8g~g8       2UgU2       &282&                               #),,,,)#    ,COOOOC,    /L[[[[L/    ):CCCC:)    ,COOOOC,    /L[[[[L/  "
    /* 4 */ "    \"0LaY;%    !*CaukD&    (=S\\jhD&   %8QPG\\eD&  #2LS>7WeD& \"-HVD+1WeD& )BYQ7(4YfG*\"3VeVGBLenY>*4R^XUT[lsdK0(4::::EalT9(!!\"\"\"\"1XeE(!     !,IT;% "
    /* 4 */ "    '<We[>&    %7Xs}nH(   \"1Oju{nH(  \",FafhvnH( !(\?]aRXrnH( %7VdN<PqnH( .Ng`C9SspN0#8_rgVTexvaF-6Xhd`bnzykR2*:BBBI_vtZ\?*\"$&&&0ProK,\"    !)B][>& "
    /* 4 */ "     %;RI.\"     \"+HdV3\"    !);SdT2\"    #4LXXH/\"   !'7IH\?5(!  !&087/)&\"  !&5E@-\"!!   $0FRC*      *:HE4%      4GMD8433330*B^fb^]]]]]U\?BZccbbbbbbZB"
    /* 4 */ "    !+D]X:$    !'<[qiC%    $6O\\fdC%   \"0JUKWaC%  !+CTF8O`C% !(=QI1.N`C% %8OM6%,N`C& /O`P=7\?ZgQ6'5Vd\\VVZiqdK0-\?HHHHNbm\\B,#'))))3ScH,#      )CP:% "
    /* 4 */ "    $6RdaI,    \"0Po|vW0!  !*EbowuW0!  &=\\b\\jsW0! #4UdPEarW0!!-KcX9:_rW0!(A``C+8`rX2!4Xm`H>KhvcC,\?dtnfejv{s];8R^^^^etzpX8'03334Dfu_=(     !0P^I, "
    /* 4 */ "     (=RI.      $6SgX2     #1FV_T3    \".CKELM3   !)>L@2BK3   &9KD/*@K3  $5KK5&)AM4\" +GZO=8<PXE1&.HWQLKO]cT\?+&28988>QYE1& \"\"\"\"#)BM5\"       %8A.  "
    /* 4 */ "     )C[Q1!     %:[ra7!    \"2Ndn^7!   !+DXZb[7!   &<SOEXY7!  \"3NR;7TY7! !+EUE-2TZ8\" &<X\\I<D^cG.$)C[]VSYjmX=(&4@CBCLbgN4&!$&'''5V\\;%!      ,FK1! "
    /* 4 */ "    %8TbR2!    \"2Royc8\"   !*Fdrwc8\"   %:Zddpb8\"  #3Q`RQib8\" !,H`T;Egb8\" %<]_C2Fic<%\"/RlbMGXplP9*6[pmggnxwjR30IXZZ\\gusaJ0%,1116MlgD.%     $:UQ2! "
    /* 4 */ "      ,F[O0      &=_s`5    !&4Pkxa5    #1ANeva5   \"*<BA[ta5  !*8B98Yta5  &7C;+3Yta5 \"0FF6+8\\uc9#)AXUHDNgxkI+-DTSPOWkyoN.&/3333@`vf\?&      -J_P0 "
    /* 4 */ "     #2KQ8#     !-Ige@$    !);Tkf@$    '9ELac@$   &5D\?=Xb@$  $2C@03Va@$ \"->C3&1Vb@% *APJ>9C_hO4&/M]YVU[lqaH-*<FFFFOfmX>*\"&((((7YeF+\"      ,IR:% "
    /* 4 */ "    #/H__G+     *EdxtT.    %9Yp{tT.   #4O`kxtT.  #/I[V\\stT.  )BZTBPptT. %8W_H:QrvX3\".OihUPbwyfF*4[rrlls{|tX3/KZ\\\\_kyzmP/%-222:Tsv[8%     '@\\_G+ "
    /* 4 */ "     '=X_J,     $6XsuW0    \"/IdvvW0   !+AOYnuW0  !(=NEHhuW0  %8LI4\?guW0 #3LP<.AivZ4\",I_ZIEUpxeD*2Uhe``iw{qU2-EPQPR^sykL.$*---0Fkw]8$     #6V`J- "
    /* 4 */ "    %9Ud_E*    #3Tq|tR-   !.LfpxsR-  !)Dab\\nrR-  &<\\cKFgrR- #5UeP3<erR- .Nh`B1BhsW4$<cteTO[qxgL1=_lgccjwzqZ:0AHIIJWpweI0#')))*@gsV3#     \"3T]E* "
    /* 5 */ "-K__[ZZWJ4&!1Ym_QMLKA0$!1YgK2,+*(#! 1YhN721.)#  1XmaVTTQB,! -L^\\VV]g[>*\"%3:844DaiX\?)!#$\" !2TkkQ.\"%%\" !1QijQ.%160+,<[gYA)*BQPMMVe_D.$)@TYZZZXI1$!"
    /* 5 */ "'A[`[YXXXP:&*LjfTKIHHC3%*LgX<-)))($!*Lh^E:64.%! )Hfg\\WYZN9*\"&;OQLKS`cU;&\"+20,+3F]bH)!\"#\"  #/M_I*!%'$! #/M_I)$1:4+)1D\\aG)&7ILIJR_bU;&$0BOVX[\\O9*\""
    /* 5 */ " )CXYTTTM:'  ,L_RCAA=1$  +JXA,)(%#!  +K^N><8.%!  )EZWSZ\\K3%  %2>@DVgcK3% !$&&+:TieK. !!  !(CgrZ4#(&\" \")CfnT1+:8+%*;Uh`C*-BHCAGXg`H0$&3BNSV\\XD.$!"
    /* 5 */ " +H_c_^^\\M5$ /Upj\\VVSF1# /UjU900/+%! /UjU:2/*#   0Voi\\WSF4'! 0Pdb^`edT;' +=B<9\?RhmR/ $('#\"';]q\\3\"&'$!!%9[p\\3(9@:318MgpV1+DVZXW\\fj]B)&5HW]^^\\O;+\""
    /* 5 */ ")C\\_ZWWVN;(!,PmfQHGGA3% ,PjX9+*)'$! ,Pk_E:71)#  ,NjgYTURD2%!(@RQHFO\\_M4$#+1.*)1F^bG) !!!  \"0PfQ-!\"\"!  !-NeQ-$.2-((.@[bH*)\?OMGFM\\aR7$'<QWVUWWK6'!"
    /* 5 */ "4Sed]VUUSK8&;e|u^IBBA<0$;e{qQ4++)&#!:dzr[FA@7*\" 7[keZU[aYB-\"-CJA;>NdoaD*$*+'$&5VrtZ5  !  !.Przb:\"$#! !/Rrx`8)20)&):YrqU2-@HECFTgm\\@)(9KSUV[^T=+\""
    /* 5 */ "#7XggffffW6\"$\?k{qjiiiY7\"$\?ktZD\?>>7)!$\?ktYC=;4*\" $\?jzohfdXA+\"$<`lghowvdE+\"0CD<>Nhzy_7 $)&#$2Ss}h=&-*$\"#1Rs}h=4LK\?9;Lfyx^76WfedfnvtbD**>R^deeaT>*\""
    /* 5 */ "8Wfd_\\[[WF/\"@j}uaSOOL\?,\"@j}nK2,,+(# @j}oL3-,'#  \?h|tbUQM@/# 9Ygc^ajmaJ2$+9<87B[puiN0\"$#! (\?awyb;\"$$\"!%9\\vzc<)572.5NjvnS33MWTQWhtmW;(1KZ\\[]a^O:)\""
    /* 5 */ "*E^gggggcM. -QrwmhggcM. -QpmUIGC;0% -QrraXVO>-# -OkmijrreJ0#*@MKGPewyhG+#*-*(.Ddyw[7     !1Vu{d>&)%! %;^wx^95EA98AZrylK,<ZgggktvjO2#1I]fggdZF1# "
    /* 5 */ ")C\\fgggggbM.-Pq{vommmhQ00UtxgWRPLE7'2Zwyk]XUI8+#3[x{uooogS;(1Shha\\aovoU2*;D@94;Tnxc:$*,*&\"'Adxe<*9\?:1)/Iixd;5Sb]PHOcutY53Rgpqnqto]A*(6HZegf_O:)\""
    /* 5 */ "-KbgggggdR4#1Zx{upookV6#2[xu`PLJF:*!2[xt]JD\?6+# 2[xyphe_Q=+\"/Qghfgntp^@((:B>;\?OixsV1\"&&$#%6Xuza6%+*%#%6Xuz`60FKA<@PjxrT05Yjhfhoup[='.I]bdee_P;)!"
    /* 5 */ " %<W]YYYQ<(! 'EaZMLLE4&! 'DXA,+*($!  'DZH52-%!   &A\\ZQOH:-%! $4GJFHOSI5% !&*+*,:S\\G+       *E]O.!\"\"!   )C\\P/$-/'\"!$4Q`L-(;GB;:\?LXS='&7IPPOQPD5)\""
    /* 5 */ "!2R_YVVVQ\?) !8`gQFFFC6& !8][9((('$! !8_aE872*#  !7[fZVXUH4% !/FLGGN[bR4# $*+((-\?]eF(       ,OgQ- !!!   ,NgQ-$+/,)(,>]dF()=KKHHMY`P3#';MTVVVSE2% "
    /* 5 */ "%<ZgggggeS2!'Em|uonnlX4!'EmvbOJHF;*!'Emv`MFB9-# 'EmzrljfXA+\"&@_hegowubA'$1>=8;Mi{uU/\"&&#!#5Zwz^3&13,();^xy\\20NYOHJYpzoN,0ShjkmqrkU7$':MW^b]SE3% "
    /* 5 */ "$:XfffffdR2!&BkzrljjiU3!&Bks[GBBA8( &BkrWB<81(\" &Bkxmeb\\M8'!%>_iefntoX8$#1A\?9<OiypN,!$'$!#3Vux[3#))$\"#2Utx\\3,BH>9;KgxpN-0RffdfmsnX8%*AWadec\\L7' "
    /* 5 */ "\");LTTTTN>+\"!'2=ABBB>3'! !#%%%%%%#!  \"'.111.'!   $3EMNNI;,$!!&4DIHHIIA0$\"&-/-,,4GN<'\"&'$!  (\?N@)$-.%   (>NA))=A2'%%.FQ\?(*ANHA>>DLH5%%4CLONNL@1'!"
    /* 5 */ ",Jab[UTTTN<'0YupWFBBA=2%0YtiI2-,+'#!0WslUEBD\?0$!-MdaUNQ]`M5%'7B@73:OfgM-\"%'&\" $3PhW0!\"\"!  !&>_V0$*,'\" !)CaV0)<@2'$(:WiU/*AOJA>DVf`F+$0BPSQTYTA.#"
    /* 5 */ "#6QZWWWWQ=( $<WSHGGGC5& $;M;*)))'$! $;N\?132/(\"  $:RLBCFGA2% \"2D@649HWM3#!&+)#\"$5T`G) !!    *JeR.$+*#   *JfS.+AB.\" #3UdI*-KVE638HZS7$';LLGEGKF6& "
    /* 5 */ "!0MYVVVUO<( !5STGEED@3% !4L\?+'''&#! !5NG7661*#  !5TVLKMNE3% !0HI<7>O\\P3# %-,%\"%9[eH*!\"\"    .RkU/%/.%   -QjU/-FH3$!$8ZdH)-LZL<7=O]Q4#&7JOMKMPG4% "
    /* 5 */ "9Wa\\[[[[S<' AfgUOOOOI7% Ad_GACB<2)\" =]`TU]aV@/%!0EIGKZpq[C/$$)+*+<]pm]D-#&%\" +B^ru_;,82% &6Sq~kA8NC) +B^ru_;\?^S6,<]pm]D-AfgUO[pq[C/$9Wa\\[^aV@/%!"
    /* 5 */ ",F[dgggggeQ00Rktvvvvvt\\30P_ZWWWWWUF,0OWIEGGGC8,$.HROQW[`[D/$'4=\?CITfpdI,\"$&&'+8Tqw]3%/.$ !,Kp|b50MJ- !,Kp|b55\\[8(+8Tqw]35^gQGJTfpdI,0P_ZWX[`[D/$"
    /* 5 */ "%5QcggggdS5#';\\pqpppmZ9$'7MUNJJJI\?-\"'3BB5...,(# '5GLEAA>5)\" %3HSTXaeYA,\"\")488@XnrcE+%*)$!&<\\tw^81A:+#$4Ur{f=:TQ:++BatsY54N[RFI^po\\@)&6KTTW_aT=*\""
    /* 5 */ "4SbbbbbbbS4\":_ha_____Q3\":XTC@A@>81'!:[XFAEKF5'! 5UZG>G\\eW=( *<>2*0Kmt^<&\"&%\" \"<h}tU0\"$!  !9g~{b8+3)  !9g~y^56K<%!%Bk{kI+7VU\?6>YpjO3#+CSOIO[\\H1$ "
    /* 5 */ "!4VggggggV4!\":bplllll[6!\"9URHIIHE;*!\"7LA9\?DC;/% !3C;8AP\\YJ5%!)0,*/B`rmR/ !#! !1Xv|c6      /Vv}e7%+%   /Vv}e70C5\" \"4Zw{`42JD426IcofK,(7>ACFRXP@/#"
    /* 5 */ "&<XfggggeT4#(EfokkkkiW6#(CYQCAAA@8*!(CUH;::80'\" 'BYUMQYZL8)\"%9NJ@FZll\\B+!*3/(*Adxv]8#&%\" !3Zw}i\?-7-\" !2Zw}i\?:RG.$'>cyx`8:Z`N@DYnqcH-,DWXST\\_R>-#"
    /* 5 */ "'\?[gffffeT4\")GekggggfU4\")CRF<==;:3'!)BN\?6:;8/&! (BTLDKX\\Q<*!&7D;29Pkq_A(\"'*%!#9`yvZ3\"#\"   1Yw}f;*3+! !3Zx|e:7N@(!%<czuX29XU\?6=Sko]\?'-CNLINWYM9)!"
    /* 5 */ ".Lbfdccc]F+ 3[wuhbaa[E+ 3[ugI9885-$ 3[ufF640(\"  3[vrc]\\TA.# 2XqphflocG-!,ETOCAOgr_<&%.4/'%3VrmL,&26/%\"1TqnN--GUK;8Hdra\?'-Keib`hpfI-!&8O^bcbZE/# "
    /* 5 */ "#7Vdcaaa]J- $\?ite\\[[XF, $\?hiG5331+# $\?hkK;84*#  $\?gsgbb[I3% #8W`[\\eliR4#!+7834\?WnjH) \"#\" !(AeqU/\"%%\" !(AeqU/(8>724\?WnhG),I]^[\\cjfQ3#(>T^`a`WF2% "
    /* 5 */ "\"3P\\XVVVVM7%#:\\aNEEEE\?/#$<ZR4''''&\" %\?\\T;463.'\" 'B``RPSTO\?-\"&=VXKDEO\\\\D)#-88/((1JcW2\"%'$!  \"8]]5'56*!  \"7\\\\5-ITC.&&.GaV1)C[\\NDCM[YB)\"-AQVUTUN=+\""
    /* 5 */ "%:SYQNNNLA.\"(Fc[B99982(!*KcO/##\"\"!  -PeQ8241+$  /Tj[HFJKE4& .NaUB<>HTO8&'7A9,&&0I_Q0#()%!  %=`]6'34)\"  %=a]6,EP\?*##-HaS0(@VUE;;DSR<'\",=MQONNF6'!"
    /* 5 */ "%<X^XVVVVL4$(GfaLFFFF\?.#)JcO1((''&# +MdO4//-(\"  -Pi_OMOND3%!,LdaUORZ^Q7%':GC812>VdO-\"(+'\" !'Be\\3%13(!  %\?d]4,GSA/)*6PeR.)CZZOHJU^W<&\"-\?PWWWVL9(!"
    /* 5 */ "2Qba[XWWUI5%9bwkVIHHF=.#9cuaA.++)'# 9dvfL=;:3*# :ezp`WY\\UA-#6[lcQGM]f[A)+=F\?2*/D`iT1\"&(&# #5Wo_7%,.)$!$7Yn^7.EPE3*1HaeM..JaaSJP\\_P8&&6M[[XYVH5'!"
    /* 5 */ " )C^gggggeQ0 ,Or{tonnlV2 ,OrvdVSQK<) ,Orxh\\YSA-# ,Or{urslT8& *FcjddnulP/ $2@A;;Nlw_4#(-0.(%;ezb5);HLF70Dhya5*C\\kiYR_pqX2$1Ictustm[B* #+A\\ggaQ=,#"
    /* 5 */ "$:Yd`\\[[[O4#'EltbSOOOE0\")ImkK521/*$ ,PpkOBCA9.$ /Utrc[^a^M5%/Qkk[KJ\\nlO.)=IH;,+@cvb8%/3/&!!1Wuh;+@I>,\"#6Zuf:1Si`D13LjrW2+HembTVdm]>'#/BT]]]\\Q<)!"
    /* 5 */ ")D^feeeedU8$.RswjcccbT8$/UtlK87761(!1XujG775/&! 4\\xsc`daS=)!6]utjfjqq^>'0K[WI\?CZssV1'284*$(Dkzb8*:B9*\"'Cky`72Tg^G:@YrrR/.LhqkfiomZ;&$0EYcfe^M8(!"
    /* 5 */ "%;YfdbbbaW<&'Fmxk`]\\\\S:&)IoqR94330(\"*LqoN:871(\" ,Orud_bbWB-\",MmshacmrdE*(\?SUH;;Qnw\\4$/64*##:byf:);E=-\"$;cyd9/OgbK:;RnsW1)Ecokddkn]>'\",@S_cb]O;)!"
    /* 5 */ "&>WXRRRPG5'!)HaR\?==;6,$!)H[A'##\"\"!  )H\\E,'&$\"!  )HbVEB@:0%  (D`_RNPUL6'!%8KH;5<P\\P6$!)/+$!&9S]C'!%(%! $1M]E(#1:1%#*\?VW=&%7JH@>DRVF0#\".@NRRPL\?.$!"
    /* 5 */ "%;Yc`___[K1#'Dim^WVVSD/\"'DcZ>100/+$!'CaW:-,+($! 'Dd`F;;\?@5'!%;UR<23\?RM5#!)20'##/LY@&       'CYC'!#$\"   &CYC'#-5-#!$/K\\B&$6JE62:GWV;$#1EKBAJNL@-\""
    /* 5 */ " /M]YVVVSB+ !6\\dPFFFC8' \"8[W6((''$! \":\\W;22.&!  #<abQNPL=-# #8Y^PJNVXG-!!,;=3-/@[[;$ \"%%\" !.QaD'\"(.*#  .P`D'$7KF2(*;Y\\;$#7U^QHISYJ.!!+@QVVVQB0$ "
    /* 5 */ " #7V_ZXXXSA) $\?cdQJJJF8' $\?aY<0/.*%\" $\?dcMDC<-#! $\?ivokkaI2$!&BiwngmuhK,\")>WZI@TrvW0\"*5=8,+HowX0&4BD9,.KowX0(;R_WGFZstU/$0F`khipscF*!$0FYade[B-#"
    /* 5 */ "$:W]VTTN;'  &Cd^HAA=1$  &CaT7..-'\"  &CecPJJF8)\" &CjwrppkZA,\"&Cirignwu`<%%<VP=9HbtjC&#1@6%\"/JefC&#5G@/+9Rfa\?%%>\\\\OLWebN3#$7Tgnoj\\G2%!!'6NaeV<*#  "
    /* 5 */ "\"3Qcdbaa\\H, #;cvl`\\\\WD+ $>fqW=552+# %AjrWA<90&  &ClwjcebR9' &AdphaeooW6#$4INE:@ZskE(\"(00)#)HmpM+$1>=/$+ImoL*&\?]bO>C\\rfB'$8YmmghmgO1\"!(9Q_dbYG2$ "
    /* 5 */ ")E^ggggg_H0#-Okmhhhh`I0#-M[H;:::7/'!-KR5#\"\"\"\"!  -MZG:9981'\" )DVTPQV\\WC/##-588:EZjcF)     \")\?_jP-#*+$ !$4UfO-)=@,!\"*@_jO--JUD9<FZjbE))CUSPQU[VC/#"
    /* 5 */ " )C\\dddd[A)  *E\\a```X\?(  (6;75552*#  '10&$$!     )<C9794,$!  (=JEAGLI:*\" #+20/3DZW<&      !/N_I*#)(#   *F]M-*>=*  \"2Q]E),EM@768FXO4#%3DLLLKJE6'!"
    /* 5 */ ".L]ZUTTTL6% 2YfSEBBB=/# 2W[=)&&%%\"! 2W]C30.*$!  1VcVLJJD6(\" ,GTMFGMTQ\?,\"%040,-5K`[A)!##! !&=`mU0\"&%\"  %;^mV1(77*$%,D_^D*,EOF\?@GSUD.#(<LRRRSL;+# "
    /* 5 */ "\"3NXWVVVP<( #8QPGFFFB4% #6F7(''''$! #6D3$##\"!   #6H>2233/'\" \"0AA;:>GJ=+! %+-,,/>VX=&      !-NcM+#'%!   *JdQ-)85'! \"0QbI)+CJ;1/4CWS7$';JG@>BGE6'!"
    /* 5 */ "(B]gffff]B)!+MlqlkkkaE*!+LaTEBBB>1% +K\\F2..-(#! *J`TECEB5(\" '=RRLO[cW@,\"\"*1328Okr_@'!##! %<bxrR.&/.$ $8^xuV0,CC.$(AewlL+/P[J>CXkhS7%+FYVQSZWF3&!"
    /* 5 */ "!2RdeeeeaK- !7]keddd`K- !7TN;8886/$ !7PA)$$#\"!  !7TM;9:80'! !1LOFGR[UA,\" '1414EbpbB(!##! !0SstT/'0-#  +MpwY1.FB+!\"2VsqQ-0PWC69Kdl\\=&*BQNIKSWL9)!"
    /* 6 */ "\"'6P_]ZYM9+#(;RfhXONJ@2%-Od_M7,-270%0WhQ:1/.-*&\"0WkYKMQPC-\" 0WndYWZ_WC2$0WjVA8;HW^L,0WeF+#%1KgW00WdF+\"#-HeV/-O`O<11=P^N-(;NYYRRYXM:(\"'5M[[[[M5'\""
    /* 6 */ " !&3FRWXN6% \"(7GJGGJF5&!)<IF8*(,-*%!1RV>33441)# 4[aJHPRTM:*#4]kZOKMX_T\?)4]hO9.0@VcS04[]:%!\",CaZ33Y[;&!\"*\?[V20R`Q;++:NWH,)@XcYJJW]N6&#,\?U[WWZS;(\""
    /* 6 */ " \")<QWSOC2% #-BXZLA=8/&!)AZ]F.%$%%#!0RaQ:.+*'$! 3XbOEFFD</$!3[iYLKKORF2$3\\q_@21;PYF+3\\q\\6\" )D]S12XmZ5\" (@\\U2+G`Z:%$/HZM.#/COG@\?FQO;( \")8JRRPG7)\""
    /* 6 */ " !*<Q\\^]XE-\" (\?\\e]VVYM3\"#6XhU<1288+\"'EfaC311-(# .Sl`NPVSH6'!4]tk_\\]bdV:&5^vlR>9E^iQ.0Vp`;%\"+Ih]5*Ji]8#!(Eg_6%<_eI3/;WjU0!.JaaWS\\f^@' #/EW\\\\\\T\?+!"
    /* 6 */ " \",=KONQRF0#!*BUPB<ANM7$%:WW=*%(28/#,McR;7851+%!2ZkZNNOQL=+\"6`scNA\?JZX@(6arZ9(%/KcT04^mO-! %>c]5/ShP.! %\?c\\4'B_Z<'%/KbQ.\"0L]SC\?JXU<& $2FRRQRK9(!"
    /* 6 */ "#,@T]]ZZZWH1-D^keXOOUZN39\\snS9.-5\?;,Ai|pN5....)#Cl~uaROPJ7% Cl~xi\\\\egT9(Cl~rT==UoqZ9Cl~mE''Em~kBCl~mD&&Dm~lC=bxnL22Lnxb=/IepcSScpeI/#.F\\`\\\\`\\F.#"
    /* 6 */ "\"*;P^]Z\\XD+ )<WihYQX\\I, 4TlkS93;C:( \?fxiM;9<9/$ Bk|q`X\\]Q:' Bk|r`U`pkP1\"Bk{iJ9KkvdF-Bkza:)\?eyt\\:Ajyb;*@fyt[9<`tiK9KlvcD,0LgocXapgJ/\"$3K]_\\_]K4% "
    /* 6 */ " %6MXWUTSI3$%7VibNCCKJ6%4Rou^>//67,#BfzygPFGB5'!Hn~zjWT__K2$Io~x^\?\?^riK1Io~vV/0WvzeBIo~vV/0Wv~oIEj|vV/0Wv|kF7UqtX34XurX8&8WkbKKbkY<) %7P[WW[P8'!"
    /* 6 */ " $.8IXVQQPD/ .L`f]G<>JN6%=cudC*\"$3\?12Urw^<./01/&;f|yaGEMPH4%=i~y`ECTcfN/=i~x[7->[rc:;f|wY1!.Ori=2UrvY1!,Mri=%=ctZ3%4Trg< .NdZF@LY`S4 $2BMQSTI;1'"
    /* 6 */ " #,\?T`dc`R8%\"-HcoldbbZA)'@dvjP=9<=4&0SswbG;96/'\";bzyla`aZG2%Bj}|uhdmsjO1Ck~{iL\?Spzf>>f{wZ5'>g|lD4YvvY4&=f{kC)FjxgJ=Pnxa;\"2RkrjelreG, %3I\\cdbYC-\""
    /* 6 */ " %4J[dge]K4%$6Sksqmml_B(.OnvhSGHNN;':bys]I@@>7,#Ak|ujffdZE0#Cl}{tmnttfI-Cl~xdMKavya:Bk}sR10Np}jA=f|sT3/Mo|h\?3XuygOJ_uw]6(BatwpottdF+\",\?UcggcWC.#"
    /* 6 */ " #0EYcdc`N3#\"0LgqngddV8$*FhteM\?;><.\"4[vpV@950)$!;f|ra[^ZL8(!=i}zpikplY<&>i~yfNKaurU1<h}sS2.Ko{d97azrO.*Hn{d:.Ppu^DBZsuX2%9Ynohhpq_@(!'9P^cdaT>*\""
    /* 6 */ "!%0BNSVTD-! $2EPNHIMD.! (BVL8,+/.&! +L^H1..-)\"  ,NdTFHKH<+\" ,Nh_QNRYS=+\",OeS<38KZR9&,O`D(!&8T_G*,N_B& $3P`I**J^K1(,>TV\?'&;QULFITUD/#\"(7JUVVTE0$!"
    /* 6 */ " !'5KWZ\\VA+\" %6Q_ZQW_P5$ )E`X\?16CA1$\"/OdU>6780'!'>^meXUVQ=*\".OmthVNWbV;&/SppV:0\?[eN.)DdfH+#0PiZ3\"2R`G+#/NgY3 *G_T:/<WcM. %:U_VNV`U:& !)<QYYYQ;)!"
    /* 6 */ " !);LUVUP\?*! (@WZOHHJ@+!#6W_F0))-,% (EbW;231+$! -Qh[MNRQG5& 0VpgVLLV_R5#0WqbB/-:WcI*.SkU0! (GdT/*JeT0! 'DcT/$<]^\?+(4RcK*!-I]XJFQ^V9$ #0DSVUUM:(!"
    /* 6 */ " !)9M\\cc]K1\"!)@\\moiggY:%$9\\rmVB>CA1#,Nou`F973,%!3\\xwg]_^P:(!6b|{rjkrp\\='6c|zjQK_utV04_zwZ6.Imza50WvvX2*Gly`5*GjveIBZsrT/#2Ohpkhoq_@' $1FYbc_T\?+\""
    /* 6 */ " \",>R_cb^L1\"!+Eamib`cV7#$;`reJ97=<.\"+MprW\?752,$ 2ZwtbZ]\\R>+\"6a{zncclo`@(6a{xbF\?TptW03]ysQ/%=exa5.RsrP-$<dw`5'Bht`B;QnrT/\"0Oinfckn]=& $2HZbb^Q<)!"
    /* 6 */ " #+>RWUY[L4$#1FYZMDN``H,,JdcK5.7HQD,5^vhL\?AEGB4&7e|pYNRZ]P9'7e{nR>>PgjQ/7ezd>'&9]s`57ey`5! /Sob75`u`8#!1Toa6-KeaE.+>_o[3$1GXXLHVeaH, #,@SXWXRB/#"
    /* 6 */ " !'3@ILKE8)! &8GE<8:>=/##4LM7'#%+/*\"*FYJ5365/)$!1UeTDDGIE8(!3]p_E75=LO<'3]pX6%!(>XP01YiN-  !1SW4-NcN-  \"2SW4&>YT7%!(@ZQ0!.GUJ<8>MP=' $/@ILKKE6(!"
    /* 6 */ " !(6AEGJOG/! '<MG95;KM5\"#5QS8%!$07-\"(D]M3-/.+'# -PeSAADFA3% 0Wm^F;;GVO5$1YoY8(&3PaJ*/UjP-  'DdV0+LeQ-  &BcW0%=\\W6#!,JbN,!-HVH85AUU;% #/AIHGKI:(!"
    /* 6 */ " %0\?HJIIE;-#\"3O]R\?77=@4%*HgcC-&&+0,#7\\q`B8;<6,%!AhxiPDLYWD.\"Em}qR8<YnfG,Fm}oJ*+Lpxa;Dl|lG()Gk|lD\?gzlG()Hm{iA4VqnL,-OptY5';XfW@B[k\\>(!(7IPMOVO;)!"
    /* 6 */ " \",@ONFDJL9&#.HaaH52=KA)(Dfs]9&%*53&.SsxbE9<<5*#5[w{mSIV`S:'\?e{{gE7NmpV5Dj|y^5$=g{jE=czy]3!9e}qL3Xvy]3!9e}oJ*Hjv`7&\?izfA$3PheJ=RljO0 $2HWQKVYI3%"
    /* 6 */ "!'3EUXTUVM9'$7TfbPCET[G+-MllO2')8F=)<auiK96773+#El{p]RU\\WA,#Gn}t]JPfp`B*Gn|nK05TrtY6Gn{iB')Hoze\?DjziC'(Gnzc>9]umJ.2QrtV3*A_l]JPfpaB)!)=S[WZ_V\?+\""
    /* 6 */ " \"+>QUPOPJ8(\".F^`M<;DK\?+(CdlP1##*43'1UsmJ301.*&\"8azsZJJPO\?,#<e|wdLFVhbG-<f|sU6/Gkw_8:d{nG)$>h{g=5\\wmF(#=g{g=+JknO0(Bjya9#3Pc_KBTkgK. $0DTURWVD/#"
    /* 6 */ " #0COOKKQN<'#2Od]F89HUF++IknO.\"\"-<8'5^xlI4331-'\">h|qVGLUSA-\"Bl~v\\BD^odF+Cl~sR0/Qsy_7@j~pK*)Io~i\?9c{pK))Io}j\?/RrrP--Ory`8%:Zj\\CC]oeG+!'8LSOPWTA-\""
    /* 6 */ " $0EUZZYO9& #2Ma`UORSB* )GdbI3,084& 1WiS7-++)%\" 5`kTGILH;,# 7crcYX\\b[E-\"7dubJ=BUf_@'6bqS2%'9XiS/3\\lP.\"#2SkY2,Lf\\A02E`fJ+$6Rb]SUbfR4# %5KZ\\]\\M5% "
    /* 6 */ "$/DZ^XUM=+\" ,Hbl]KIOL5# 3ZnaD.+9A2# 5^kXB6364*\" 5^m_VSQPE1# 5_qeVOR]\\A(!5^n\\B4;UeU:'5]iP5&-MkkP/5]iR6%+KjjO/3ZnaD04ObT9',Hbl^NOWS=(!$/DZ^YVM;+\" "
    /* 6 */ " \"+=P\\`aZD* !*D`kf^^_L. #9^qbG65;7( *JmoQ81/,'\" 0VuoXQVSG5& 2\\xxjbejhT5#2\\yxcKGZpkJ*0XvrP1+ChtX1+NppM-'\?gtY1&@fr]A;RnmL+\"1OhkcajmY8$ %2HY`a^Q;' "
    /* 6 */ " #/BOSSUO<)!\"/GVPEBKTJ2#'AYS9)&-:<.#.P^H2/0/.*$!1VbMBGKKB1$ 1XiWFDHQWJ3#1YiQ5,-:T^G*1XdE) !*GcT/0UcF)  (EbT/+I`S7'&3O`K+$5O[QDCNZS9%!&5ITTTTL8(!"
    /* 6 */ "#,<P_eggZ<)\"*D_nrpqwqX;'.SrsaOO^kbG+/VrjM53BQN<(/UneQECHF7)\"/Uolijkk`E/$/VtvplmtvgI+/Vvv^HH^vvV//VvsT77TsvV/.SsvcPPcvsS.*DbuwrrwuaD*#,A[gggg[@,#"
    /* 6 */ " \"(:Sbba]K2# &;YopeelbE* +Klq[EGWZG,\"2VrmP;<CB5&)Dexs`TTSD0$1Vs|vjchmaE+1Xu{nWL[qu[4,KkwfD2Fiyb7$9\\sgB.@fyb7!.QpoTBPlv^5 )CbrldksjM. #-C[cbd`L3$"
    /* 6 */ " #-BUZXVK6% #1I\\]QKQSA) ,JedJ408A9( 6^tfJ=>\?9/$ 9dyo]V[\\P;(!9ezoXKRchW:&9dxdA.3LimR09dw]4\"%;bu`66_t_7#%<bs\\5-KgcF15NhgJ,$3M^[QUccN3$ %1EVZ\\YG2% "
    /* 6 */ " %3HZbd_P9(!#4RimfdjgP1\"*IjoX\?;JVK1\"2YrcC34:<3'!7bucQSYWJ6&!8dypeafmjT6$8dzpXCE]rmL+7cxd\?(+Hlv[33\\tc>%(Fkv[3+LlnU=>XqnM,$6SjleenmW8$ %4J[cd^N8'!"
    /* 6 */ " $,9MWWI.    ,CMIGG=*    ,CE2((&\"    $,26882&    $,9MWWM9,$  ,CMIGGKSI.  ,CE2((;ca6  $,,$  8gg8  $,,$  8gg8  ,CE2((;ca6  ,CMIGGKSI.  $,9MWWM9,$ "
    /* 6 */ " !):MUVRF4%  (>TUKGNSC+ !1S\\A-)2\?;) #;]X;011/*# %Ab]KIMK@0$ 'DfdPGIRXH-!'De]>..=XY8#&BaS/!!.O]@%$=_U1! -O^A&!4W]\?+(8VZ:# )BWTJGOXJ.! \"+=OVUPC1$ "
    /* 6 */ " !%.@QYWH2%! #0GSPR]ZC.#!&=ZY=4CK\?-#%5PfX5%*-*%!-Mjr_\?1/+%! 0Xw{kXRRH2$!0Xw{kYXebF-#.Srv_@=Wh[>')CboY3,FcfL,$1JaW94Ne`E*!%7PVNQdhO3$ !*:ISZ_T9'!"
    /* 6 */ "  &6NaggX9%! \"2TnwuwlH-#!$=fwjZ^bI1$#,GhjR=BJ;+#(=ZmeQFHD1$!-Onvl^X_\\E/$-OntbJCYogI+(=ZiU5/MqvV/#,GcZ=7RrvV/!$=bhYTcvsS. \"2SiqswuaD*  &6Nagg[@,#"
    /* 6 */ "!$.BWddV=(  #0H_jmokQ/  &\?]bSIO\\O/  (GaS:39B;)  (HbUGJLF6&  (Hfd\\^a_N6'!(HhcOGRglV8%(HdV8,;`xkE((HdV8,;_vjE((FggTIRflV8%&;ZnqoplW9'\"\"):TdgdV=(  "
    /* 6 */ " !(:Sab^N5$  %:YmkceaF)  *JheL=EPA) \"2UhT<5:=2$ %<_kXNTWN8% )EgqbY^ggM/\"+Klr]GCVkbB()EfmP1+DiqT/#4XiQ1)BisV0 +KidL@RkeE* &;ZllehgN0# !(:Sbc^M5$ "
    /* 6 */ " !+@Vac]L4$ !)B`lhflfK-!#6[n^D\?MWI.!&BhlM63::1% )HmmVPVTG3% *Kouf`dkhP1\"*Lpu]FF]rf@&)JomJ,+IooI)'EklI*)GnoI)$9_o\\A\?XrhA&!+GdlfelkS3\" #.DXac]M6% "
    /* 6 */ " \"*:FGHME1$ #+;HC89DG7&!&;KA.##*0,$!*GT<+-.-(#! +L[E9\?CD9(  +M`N;8=GF3% +M`H-&(3A@/#+MZ=$  '=M<&+KW;#  &>P@'(@OC.##.@D3$#->LE65AD5&! \",@ICBD9(! "
    /* 6 */ " \"*9CA@EJA,!!*@OG726BB.!%;VS7%!#+/' +KaL-%%%$#! /VgO858:5*\" 1ZkVB=AJPD.\"2ZiM4-/=V\\B(0XdD'!!+LfT.-PcH)  )HfV0'B\\Q2\"\"/NaK+\"0ITE53ATQ8$ $1BHBAHH8'!"
    /* 6 */ " !*<OQIKSG-! *C]bM9=VW5!&>apZ6$)CM4!-RtrP0')25)!3^zsYFB@9-# 4a{vbV[b[C,!4a{qS>Iesb@&4_znG)0TttT./UuoH)*LpwX0'ChpQ/.OpnK*!0Pf]DC\\jX6# %3FQMNUO9' "
    /* 6 */ " \"*<PVQRWJ/!\",D_gUABUT6\"&=asb>'(;C1\"+MptW4&&*-&!0Xwu\\E\?@9,# 2\\ywcRT`_I0#3]ysU<C`siH*1YxpK+-OrwX1-QsrP-*Jpx[2'CgtZ6/OrsS.#1OheMH_n`@' $2HVUTZT>*!"
    /* 6 */ " \"+:IOLJNF/!!*D^cO;9IO7\"$:_sb<$#3@1\"*JnsU4'&)+&!-RsqU@\?A9,# /UuqXHM\\]J1#/UumK4:UniH*.SsjB&'CkuU/*LonJ*%\?huW0%<aqY4)EkqP-!,GcbJAVi_\?' \"-ARPOUP=*!"
    /* 6 */ " \".ARVWWP<(!!,G\\ZMHQ\\Q4\"%=]\\@-)2BE2#,OdO62443/'!2ZiUJNRSK9(!5`q`PIJU`X<&5aqW:,+7SfR.4^jI)  %@e^4/TgL+  %\?d]4(Db[>+)5QeQ.\"0M`YLIT`X;% $2GUWWWN;(!"
    /* 6 */ "\"'7Sa_]]YO=))=VosaX[ZTA*/SnugG7;>>5&1Zts_@1232,$1ZuuiXPOMG9(1Zw|sd`hkeN-1Zx~mLE[lpX01Zx~h;.F^nZ11Zx~h:-B[mZ1/SozjC:RdiT/)=Voq]YhhXA*\"'7Sa^]_T=,$"
    /* 6 */ " $1FYbd`S=)!\"0Nhngelo\\;%(Chs]B<M`[@(/UslJ43<D>0$5`xjRNUVN=+\"8d{rd_dkl]\?'8e|s[GEXqtW16`zmG+(>eyc7/UtlF($;cyc7(DhrZ@;PmuZ2\"0OgmfelobC) $1FYbd`S\?+\""
    /* 7 */ ")@U[[[]`bZC)':KOOPVbjaE)\"'+,,-9S\\L5%     \"6XY:&!    !&>]T1      %4IUE*      -JWF0$     \"5[]:$     \")@]V3!     &7LVG+     !-GXM7&     \"-GP>+#    "
    /* 7 */ "*ASXXXX[a^G+'8FIIIKWllK*\"&()))0Ie_=%     \"1SdN/\"     &\?`^<%     !/QeO.!     %>``>&     !.OeQ0!     %<^a@'     !-MeT1\"     $9\\bC'      %;RM2\"    "
    /* 7 */ "0HUWWX[aedQ3+=GHHJVkzw\\6\"&(()/GfwoP/    \"1Qoua\?'   !'@cwmO0\"   #1Qpv`=&    '\?bvnO/\"   \".Nnu`>'    &<^umL/\"   \"0Onu_<%    %;_voO/\"    &;VbV;&    "
    /* 7 */ "2RdffffggdQ13Vikklow}y_5)9BCCESl{sS/\"$&&&.Ilyf@&    \"3WtrS0\"    (Eiwe\?&    \"4XurR/!    )Eixd>%    \"5YuqQ/!    )Ejxc>%    \"4XurQ/!    #6ScX<&    "
    /* 7 */ ".L^`^^^^``M.1Sc\\VVVXakW1*@E70/07KZJ,#**$  #3JJ7% !!  !*BP>(!     #6RN2#     !*CUC)      %6KL5$     !-FP=*\"     %8RM1\"     \".ESB)      $1AB2$    "
    /* 7 */ "0ReggggggeR06bxwuuuuwxb65^j[TTTU\\l_6/KL8//08J^U2%.,#  %<UUA*     \",I]K/#     )\?TT='     !3T[C-#    \")@[S3#!    (<QS@*      -O^G.#      ,IQ9$    "
    /* 7 */ "7XggggggggX7\?frlkkklryg==ZTDBBBI]n[53C7'%%(9YcG)&*&!  )FaV4\"     #7X_B'     !,KaP0!     $;[\\<%     \"/N`K,!     '@]W7$     \"2S_E)      $6OL1\"    "
    /* 7 */ ",HYXWWWX\\\\G+/MWLGGGM]cI**::-(()7OR8$#'&\"  &<RE+!     !/JP8$      &=RE+!     !0LP6#      &>SE*!     \"0KO6#      &>RD*      !/LQ7#      \"2GB+     "
    /* 7 */ "';MSSSSU[YB)$1<@@@BM__B(!\"$$$%-CWK0\"     %8QQ8%     !/KXB)!     '\?YP2\"     \"1OY@'      &>YP1\"     !,K\\E(      \"3U[;#      #8ZX5!      #4MI.     "
    /* 7 */ "+DV[[[]ad]G,)<LOOQZksfF*\"(,..4IdjQ3$  !!%6Th]='    \"/KfcH-\"    (\?_kU4$    \"1QkcD*!    '>`mT3#    !.MlkI*!    #7[sgB&     %=dua;$     %9V`M0\"    "
    /* 7 */ ".LaeeeeefbM..L`cccfnxuX1%07889C\\qiI* !!!\")AblT4#    $8Zo_<&    \"/OmjJ,!    &@eqX5#    \"0SqjF(     %=ct]7#     *JnrQ.     !0UtnH)     !/LaX:%    "
    /* 7 */ ",FXYWWXY\\YC).HRKHHIO[[A((54+(),<NG0\"\"%$! !+BL9%      %7JC,!     \"/FI3#     !(\?N>(      $5LH0\"     !-DN;&      &<OE,!     \"1LO6$      #4G\?*!     "
    /* 7 */ ".Mbffffff_H,2YmjgghlsjJ+/KPC<<\?ObX9$(42'#$-IZG+!\"$#! %;WV7#     !0P^G+!    !)C`W6#     $9YbG*     !.NfW6$     '\?aeE)!    \"3UkY5\"     $7RXB)     "
    /* 7 */ "+DSVVVVX^_L-(8CEEEGQejO-!$''''/F_Y:%     $7T\\C)     !.M_L/\"     &>]Y8$     \"1RaI*      'A`[8#     !.PeN-!     \"5[dA&      $<b`9\"      $8TO0!    "
    /* 8 */ "\"'5JWZ[\\N8)\"(=LNMMRZ\\R>).Q^D.+2AUbO-.R_C,)/>R`N-)@PMGGLVYP<('6GRWX\\b[H5&+FTI\?>CKSVE+/TaA(%)4KcS./WcA% $.IfV/.Q^D.+/:OaQ.(=LNMMPVWP>)\"'5JWZ[ZM7)\""
    /* 8 */ "#-@S[ZZZM5% +F_dYNP_cL/\"3ZiT:-1Je^=&5^hJ.#'CdbA'/PeZB47NbT4#(>Zh^ST_]C)!*AZc[RT^^G.\"3VcQ<24FZYA)7_dB)!$6TgU15\\eJ3*-A]kU0-Ka`SJN]g\\@($1FX[XY\\S>+\""
    /* 8 */ "$3IWWTUYXH1#.OjfOADShfJ,4^ub:&(>drY21Wqa:%(>bmS/*EcfN\?APc\\\?((\?^j]RS\\cU9&/QjcI;;IaeL-5^nU2\"\"4[q]45_kO.  1Wra55]nV4%%6\\r_5.OgcMAANeiO.$3IWWTTWWI3$"
    /* 8 */ " $0BOPOQM>,\"\"0KYM\?<DTXC*&\?_^;%\"+FaU1'Aa]8# )DaV2$4PZH52<R\\G+!)\?VYOKT_T9&#/GWREBKYYB))D]V:+)0G`T10ThQ.  $<^Z4.PhW5$\")B`W2'=X^M\?;DV\\G+!):LSQORRC/#"
    /* 8 */ " '8JX^_\\M7' #6Ve_XYafU5#&Bd`C22DceA&'CbX5\"\"6]eB&#8X]G67H`Y7#!,Hbd]]eeJ,!\"/Kac\\\\ceP2#*E]WA55BZbJ+1XhL-!!-Nk[30UjW;0/;XlX1'@]e]UU\\f_A(!+\?S\\]^\\S\?+!"
    /* 8 */ "!(;P[[[ZQ>+\"%9Xe]QPXb\\A(*If^\?.-8UiV0*JeW6%#.NhX1&=Y]J;9DY^F*\"0LccZX`dS6$%8Td^SQX`Y\?(-NeY\?1/7LaS02[jN.\" &\?b\\5/UjX;-+2KeZ3(@]f[PMT_`J,\"*>R[[ZZTD0$"
    /* 8 */ "!)=OURRTN;)!&<Z`OAAO_Y;%+LfV5&&6WfK**JdT3##3TdJ*%:V]K<;J]V9%\"/Lb`TT_bK/\"&<W]OBBO]W<&/RbK0&&0LcR.3\\c\?%  %@d[31WfK/%%/KfV0)C]]MBAL]]C)\",\?QUSSUQ@,\""
    /* 8 */ "&7Q]ZX]YD.# 5TlhSJ[lbF+ @gv^:.GjsX4\"Bkx\\4'Bjw]6#=bsbB7NknS1!2OjjZSam_B) 2PjiWP]j_D+!=cr_=2Eal]@)CjvY1$7YqpW6@ft[7+\?^piO25TlgPIXjiS7&&7Q]ZW\\\\O:)!"
    /* 8 */ ")=Ze_WW\\WC-#;\\vydKKcpaD-Gl}vX34XusX8Gl}vX34XupR3;\\vydKKcmZ:&3Qqzl[[iiO0\"\?bvqZAC_pbC,IowaB(0Wvw_=Iou[;&0Wv}kFGlweG.4XvxdA;\\ut_JKcpeM3(=Ze_WW\\WD1%"
    /* 8 */ "!(:Q[VV\\YG4&(>[k`IG[jhR13YtsV2*>]sd96_ytT.$7Xsf:/MjpY:5Kfr^7'9UidQPdskN/)>XidQPdskN/3UnqY:4Icp^79d|tT.#3Rpe:9dztV2);Yqc91Pem`IG[nlS1&0\?R[VV^`P7&"
    /* 8 */ "#/F\\dddd\\H3&+FfumccmulR43WusV<<Vs{e>0OnqV<<WrtZ7%:]smccove@(%9\\sqgfovd@(3RnrZA>SnrX6@g{oK*&\?fzjABk}oJ*%>e{mD9^wtX>:Omye>+DbrndclrgJ0\"*\?VbddcZC.$"
    /* 8 */ "!);R_`_`XE/#%;\\pm^YepgJ-)InuZ;4Kny`9*KprQ.&@jzb;'Adq^A:PnpQ0#3Sopb]isb>&&9Xqo_[fqeD*1QnpW<5Gfr[7;czmF(\"6]wj@8]wqR71Cexh\?+Dbrk[WbnkT5\",@Wa_^`YH5'"
    /* 8 */ "%2FY^Y[\\N6&!2Oho_NXmmT6$=cymJ3CfxiE(<bykD-\?eymG)0PmmQ>Nks^;%)BboaV`qkM/\"1MglYLVjlS5%=bsbA0;YpjM1Bjw]5#-Mpw`<@gwb=*4Trv\\76UjjUHRgqbD+'5IXZVZ`WA,\""
    /* 8 */ "#0FZcddbXD.\"-KitofgqteE)6_ysW\?B^vtT/6^xpO38XtrQ-,JjscQThr`\?'&<]ttkmupS3#-KitiZ\\jrbB)9aymK46Ppv[5>i|h\?&(Em|f<;dzpS<>Wsy`7/NjtoefptgI,$2GZcddbXD/#"
    /* 8 */ "\"-AVbffdZG1$*EcsslltvhL.4\\wxdIHbxya85]xw]<:Zvza7,JkwjUTiwlM-%;_wwooww`=&,Hhuma`luiJ,8`wnR:9Pmwa9=h{kG++Ei{i>9czs\\FEZr{e;0OkvtmltwmR1$2GZdfge^L4%"
    /* 8 */ "-L__WOR]P1\"!1Zn^NFSld>(#1ZgG.+@gfB,$/T_D.-Chd\?)#*AQQOP\\oa9$!(;LVZ[era8#!.NZH98Ie`A,$1Zd\?$!1NZTA*1Zd\?$ /I\\cP.1ZgG.*<\\i_I,1Zn^NFSmjL5&-L__WOR]R5%!"
    /* 8 */ "!$*1:>>FZX:$#1FH=88GhjC&%\?a[7&&:cjC&%\?a\\;,,=`fA&#1FOOOOT_Y:%\"-=KV[[\\_T8$$:XXB88BXX;%&Cia5  *@E1#&Cia5  #()$!%\?a[7&&(**$!#1FH=88=HF1#!$*1:>>DRO6$"
    /* 8 */ " '8LSSSRG3$ $7T_RFHW`K- )HcW8),DaX4!)HaS4%)A_W4!$7RZL\?CU_J,!!,G^^UXc]@' %8S\\M@CT]L0\",LcQ2%':X^B'/UfI) !/SfN,-PeQ3'):YbF)'>Z^NDES_Q3#!+>OTSSTK7% "
    /* 8 */ " &6JUVVUL7& \"3R`VHHUaT5#%@a]<*);\\cC&%@aZ6##4XcC'\"4R]L;:I\\T6#!*D^bXW`^F+!#3O]VJIT]P4#)G`S7**6RaI*.SfJ*  )HeT/,MfT5''3QfP-%<Y`QEEO]Z>&!*=NUTTTN<*!"
    /* 8 */ "-Lbgd^^dgbL-1Zx~s]]s~xZ11Zx~jDDk~xZ11Zx~jDDjzoS/1Zx~s]]qoV=)1Zx~{vvykM6'1Zx~{vvzvgL-1Zx~s]]s~xZ11Zx~jDDk~xZ11Zx~jDDk~xZ11Zx~s]]s~xZ1-Lbgd^^dgbL-"
    /* 8 */ " #/EZcdaU@-\"!*Edspjmo`D*\"1SrpWGTotX1\"3VrkI4FkvZ2!.MmpYIVlhJ, (DgwqjnpY8%!,Ikvkcip`A('=]qgK<MkrV1-Mkr\\:+\?hy_4*FdsgN@Omv[3$2MhtngkqfK-!%2J_fedZF1$"
    /* 8 */ "$/BU_bc]K4$ ,IeqleiqjM.!4]vqWAJht\\7#5^vkJ0;bt]7#.NloZFNhmR0!&<_tphlreD) )BbqibhqiL/\"3WncI:FcrcC)7brY6%4ZtpR/6`tcG9EcuiH+/OjphbhrnT4#%4K]ccdaQ8& "
    /* 8 */ "#/CWbdd`S<)\")DctsjksqZ;&0VuwbHJexnM,0VttY9=_vnM,)CbqfRUkq[;&%6TosjlvmM0#)B`piZ]mq]>'0WrmP7;YsrS/4_xjF+0Qrx\\22[wrWAFavtU0,Kitneirq_A(%4IY`bc`T>+\""
    /* 8 */ "!)<R_cb`U@+\"$9[poeblqaA'(Glu]@=WssS.(FlsV51OqrR-$8[oePM`pb@'\".LksjhqpU4#%:Zni[XepbB(-OomP63GgrX12[vkE($:ava6/UtqV<9MkuZ2'@`pmcajocE*\"+>R_bb_TA-\""
    /* 8 */ "!%0@KMLI\?0&!$3GND;:@LJ6%(AWN2$#/L\\G*(@WN2#\"/KYD)#2HOC88@KD1$!(;MRNNPL9'!$2ENF>=CJD2$+GVF/&%,@RF+0S[=&  #7UP0/P\\C*#\"(\?WL-(>PMA98\?LO<'\")6DLKJJD6)\""
    /* 8 */ "\",>FA=\?EG;)!(BXN8/1\?UU9$.RcI* !0RaF(+J]K/%%4QY\?&$5MSD89FRG.!#1IUMBCMRC,!*DWM8.0<QU>'1U]\?& !+JcR/3Z\\9#  (Ef[32XaB(!!,KeT/+I[O;32=RW\?'#/\?HFCBDF;*!"
    /* 8 */ " &6GKGGKH7' \"3RZE66EZS4\"%\?aY4\"\"4Xa@%%>_X4\"\"4X`\?%\"2OYF66FZQ3\"!*BXVJJUYE+!#5NVH98FVP6$*I_M/##.K_J*/TdE'  &CcT/,PdJ+!!*IcP-&>XU@44@TW>&!*=JJFFJJ<*!"
    /* 8 */ " #0G\\``edT9& ,HfncaqzqV5 2ZukLD]tzhA 1YuiH>Vowd> +Hel[WgtkM0 '=[mheoueC*$2MgkXMWimV60KhteB.;\\uhA6Wrv_;&3XwmD,GhveF5B`vhA\"4XqqaX`noV5 *AW``^`aT8&"
    /* 8 */ "!*>RWOMUS\?+\"(Aao_C=UkbB)1VutT0)GnvY41TstT0*HnuX3'>_oaE\?Wl`@(#2QieRO`hR3#*DbkT;9QicF-9_xmF'%@ixb<Ai}mD&#=g|lD<dznF(%Aj|iB0LfiS<:QijS5$/@PSLLSSD2&"
    /* 8 */ "$0H\\_ZZ_\\H1$/KhrcPQdrhM/:axpO35Sqw_99`wpP57UqsZ6.IgreRTgrcE+*A_rl]]kq^@)5VopX@@WppV5\?h|mF))Fn|h>Ak}lC&'Dm}jA=eznL0/Knzd=1OjqbNM`qjO1%3J]_YY^]K3%"
    /* 8 */ "\"-BVYPOYVD/#)EdrbEC`qfG+0VvvX20UuwZ3/UtvX20UuuX2(BbrbDCasdD)$6VmiTShoW7%,Geo\\A@YnfI-9_xnI*)Glwa:@h|lC&%@h{i@;cznH)(Ekyc</NinY\?>WmiN0$1FWXNNVVF1$"
    /* 8 */ "$1GWXUWVH2$ -LffPDJZ]G,!3\\s`;)1JaS2#2Wo`<+3LaQ1\"*D`fSEL]_D)!':XiaW\\e[=& -J`\\J@DT[J1$3W_E-%)\?\\aG+4WX9%!#8]mV13W_E.&)@`gL--J_\\KBEUaR7%$1FVWTUWO9'!"
    /* 8 */ " '9O^cc]N7& #6XmmdemmV5#'EksX>>XriB&(FlqO//MojC&$9\\m_II_m[7#!.LjphiqiJ-!$6Vli]]hkT5#+JkjM67MjiH*/Trf>%&@grS.,OpmP:;QnoN,&=]okcckm\\<%!)<R_cc^Q;)!"
    /* 8 */ " \",>QZ\\^XB-\" '>Y`WTbn`A(!,KcV;5LkpS0!-McP2,EgrW2!)D^ZGBUkfI, %7Sb_\\hnY:&!)\?W\\SQ_laC*(\?[eP62D`lV3/OljH*$5Um^6*C`hO3.@]n[5\".H_^QO\\jcI- $1GVYZ^YE0$"
    /* 8 */ "!+\?S\\\\]]Q;)!&>_ndUYjoZ9$,OqoO5:YslF(-PqmH,2TqkF('\?`lYDIbnZ8$#2Qkk`bojL-!'>]mbRUflW7$0UqjJ13NlmM,5ayg\?%&Biw\\33\\wlJ13NnuX1+HfnbSUdnbC(#/CU\\[\\\\S\?,\""
    /* 8 */ "#+;OXVOC3&! )@SVOGFNL5# /R^H2)/JX>% 1V`B)\")FX\?% .L[N;25IS;$ )>SZTMLNG2# *@RRMJJMG5%!/PW\?/-2CSK6&1VX5! &<X^H,0SX9'&-DZW@)+DPICCHUV@+\"#-;KSUTPA-\" "
    /* 8 */ "!&4EPTWTB,\" $6LNEBKXT=)!'CZJ-&0DRK2\"'B[K/'0CQH0\"$5LQHCLZT:'!\"-BQVU^gV4\" $8MJ=9CUT>)!(BTB(!)<QQ9$)CS\?&!&6R]B&(CVE,&/CYY<%&9NNEBKZ[G/\"!)6FPTWUE0$ "
    /* 8 */ " $0BMQRNB0$ !-JWKAAMXI, \"6YX8&&:\\Y4!\"7YW4!!6[[5!!0OZE45EZN.  )DZYPPYV>' !.JZRGGRVE,!$;XS8++9UX;$'C\\K,!!/Q`D'&@\\R3%%5V_@&\"5T\\L\?\?L\\S3\" (<MRQQQL:' "
    /* 8 */ " !.K]\\XWJ5(\"!&8ZiWLQVO;&$.BZZ=.7P_J*$2FYT5%0NdN+#*=Z`E6@R\\F)!#5[m]SWVK7&!#5[m]QPPI7&$/D\\^C15IYF)(AY`Q3!(GbN+(@ZeY;).H]J*$1GcjVHINM;&!%2M^\\WTG4(\""
    /* 8 */ "\"*>Yfg`M5%  '\?_ttmjfQ0  *Kov`HH^\\6  (EgqY==X[6  $3Pkj[[i_6  \")@anlmte=%!%5HPQQWgkR5%)FU\?.-7VqiF)*L[=%$0RrnJ**K`PA@H^m\\=''\?[hkkjfV<)\"\"*>Yfg`M5%  "
    /* 8 */ " %6N\\]]\\O7& \"0PihZZhjQ0!$:`oX::Wo_9#$;anR11Rm_9#\"1Ri^HH_iR0\"!)FelableE)!\"0PhdUUehO0\"'AchL44NicA'+LlfA&'ChmL+)FikM44NliG)$6VjdWVdjV6$!'9P\\]]\\P9'!"
    /* 8 */ " #,BX\\\\XB,#  )Bbl]]laB)  -QrmNNmrP-  -QrmNNmqP-  )Bal]]laB)  &9WkggkW9& %6PilXXliP6%0So{mKLm{oS05^x}mKLm}x^5-MkznNNnzkM-$6Yvs]]svY6$ *F_c\\\\c_F* "
    /* 8 */ " #2FQNLTR@-#!-J`WB=Oc_D)$8\\jN-%8ZkT/$7[jN-&:ZkT/!+Hb[C\?Uh`D)!)@]cSPckU6%%9VgZ\?9Ka^B(+LmoN,#1QgS./UupK*!*JgW0,OqpN,#2RiV/&<]lZ@:I^bI+!)>TWMJQSG2$"
    /* 8 */ "!)<PWQQVN;(!%;]n`FF`m[9$*JntU12WulF()HmsU13XujD'$8[pbFHepY6#!.MjjXZmjK-!%9Zm_GHamY8$,OpoL-.NonM+1YwmE''EmvX0/TtnI**JosS.(AakYABZl`@'\"+\?QVOPVQ>+\""
    /* 8 */ "\",AV`aa`U@,\"(Bcqk``kqbB(/TtqS::TrtT./TtnK./LotT.(Cdp^IJ_pdB(#4UoqgfqoU4#(AapfXWeo`@(1XsjI22HjsW17bye;##;eya64]wmL66Llw]4+Hfqi^]hpfH+#/CW`aa`VC/#"
    /* 9 */ "\"(7LYY[\\P8(\")>NRPMPZ\\R>).Q^G1,/<PbQ.0Wb@&!#*EdW00WbA&!#,GeW0,KYJ:69CXkW0%2BQVVWYdnW0!#-ALNLLYkW0\"),.-.1=TgU/'7>5,+7Pa`J,)>NOMLUecL6&&5FSYYZYK3%!"
    /* 9 */ "#.BX\\XWL7'! +D[bULSZQ8&!1TaO8.:T`K0#4Y]>)$.Lg_C*4Y^@*#-LmrW11TaQ:/8Tqy^4*BYaWLQctv[3#-@UYUXeohM-\"(/578@WeR5%'37/)->W_C(!'6DIHLY^P6$ #,=PWXYM6'! "
    /* 9 */ "!%-=LQQL=-$!%4FLD=>FMD2%+GWG.#$0HTE+0QX;%  &;VP0/PW;% !&<XR1*CRF2))3LbT1#.\?IFAADScU1 \")8EJIDFXR0 !#(.223\?RK.!%++&#%3JO<(!(4=><>GM\?+\"!%2CNOPK:*\" "
    /* 9 */ "\"+>Q[]^ZG1$ (A[aZTXcbJ.\"0UgR8/4Ib^>&5^fC'!#6YjP-4]hH+#'<_r\\3-Ne\\G=CVmwa5$5O_`]]`is_5 %1BMOLJZkX1!$'),-0\?[eJ*#.84//:SfY8$$6MURT[c\\A)!#/FV\\]ZO=+\" "
    /* 9 */ " &7N[ZYZM7& $7Te^ON[cT7$,Mg^A.->[gN-2YkP.!!,Mk\\31WjR0\"\".On`5*Gc`G43C_r`5#2Na_TQYhs`5 %2FRSPP\\n_5 \"&,0229SiW1!(44,)0C]aE)!,CNKIP]_L1\" (<OVXXTD1$ "
    /* 9 */ "\"*=NTTTQB.# '\?Y]NCFTZH-!/RcM1&)=\\]>&3Za>% !1ViO-3[b@& !1WpZ2/ReQ5)+>at^3'=X^PFFRfs]3!):LQPNO^lW0 \"'-354>YdI*!'-+''.D^X8$#1DHCBJVVA)!\"0ERTSRK:*\" "
    /* 9 */ "$0H\\`^]P9*# /Kfpd\\bcT=*\";bwlN=I]fY\?*>h{iC,3PmqY6>i{iB+5Rp{f<9^tmPANdv}h>,D\\hb\\bny}h>$-=LPOQ`t{e<%,0//3AZonU5/BC6.:WjiT9'7X`VPZnlS9& 3P]\\[^`Q6'! "
    /* 9 */ " #.DZaaaYC* !.HcphgqqX5\")AbvoTMaqhJ.5Tq|mH:Okvc\?5Up|mI:Pm{nF)AezsZQbu}nF!2Woqifnx}nF +CSSST]o{nF &5:32<Piuc\? )<@45H`ndH. .MZRTdnbH/\" -J[[[`ZD.# "
    /* 9 */ "&8Q^[Z^ZE.# 4TmiUN_ndG, =fv^;0JltZ4\"\?iwZ2&Bjyc\?'\?iw[3(Cj{oR2=eu_=3Kn}w_:3SkgSM]t|u[7&7PZWVcv{jI-#,6:9>Tqx_9$,:;3/7QorU1 3LVQNTdn`C* 0GVYZ[_WA,# "
    /* 9 */ "'2CU\\XYYM6% 8Rej^MQejU4#EitcG09\\ulI.InsV7&1Xvw^<IorR3$0Wv}kFIov]>)3Zw~oIActoW@Gdy~oI/E]haV\\n{{gC%0\?HHITjzqQ2+682/7Nivf=$4GLGBL_gcP0 0CQTTXZN=0% "
    /* 9 */ "'2\?RZVVYM5$ 4SgnbJJbjU9&=h|wY33YuqV3\?j~vW00Xv}g=\?j~vW00Xw~j\?;bxu\\::]x~j\?/I`jaNOew}j\?$/\?LPLN\\nzi>%+-./07Nhwe;*87+#%7WpoS1-COG>@TikU8%)=PTQRZ]M5$ "
    /* 9 */ "\",\?VcffaR:'!,Fcrqlovr[9%9`xsYENgyqR0@j}lE+3Us{e=Ak}mG+3Ut}kB;dzt[FMgz~kB/Miurjlv|~kB$1G[deelx}j@#,7<>\?H^uy`9(=MIBCQivjI,*E`iijorfL1#&6M]dfcWC/# "
    /* 9 */ "\"+>S_cb[I3% (BapldfojR3#3ZvqS<B`vlH*<g{i\?%.Rsx[3<g|jB(1Tt|f;5[wsYDJey~i>)B`omffoz}i=!*<NY[X`t{d9!$).25>WsuV1#/;:6;MgueA'%;WbadlodH-\"#5P_cc`T@-# "
    /* 9 */ "\".DYcdd]L5% +GetphksmS4#7^xrWAKhxkH*\?i|jB(4XvwZ3@j|jC*5Yv|f<9aysYENi{~kA,Ifrphhqz}j@#/CV`_[cuzb9\")39::C\\tsT0&8HH@BSlveA'(C`jhjpqdI.\"&9Q`efbT\?-# "
    /* 9 */ "!$+:P[[P:+$!#1FOOOOOOF1#%\?a\\;,,6LN6$&Cia5  (8<-\"&Cia5  *@E1#&CjhG88D`a\?%%\?bk`[[`kb\?%#1FOOOOOOF1#!$*,,,,1<<-\"!$*,,,,6LN6$#1FOOOOOOF1#$6P[[[[P:+$!"
    /* 9 */ "!&6ITUURC.# $6R\\RHKY\\G,!)HbT6),A^\\;$.RdG( !0TdH).SdH( !1VjQ-)HcU8+/DdpU/#5R]RILXhoU/ &5HQRPO\\gP, !$+244<WaD' $*+()1H^U5\"!*<FFGP\\W='  )>OUUUN<)! "
    /* 9 */ " %8Rcebc_L4%\".LlxpektkP0)A`slTDSoyc92Uqt^=/Ei{g;/OltaC6Jl|g;%8Wop`S^t}g;!)B_nlejx}g; $4HTTS_r|g; &6ED<@Uo|g; *E\\XLObtw_7 *HgpklstdH- %8RaddcZD.#"
    /* 9 */ "!(;SacbXC-# %9XopginbE+!.Onr\\EKgqY6#4^wkI.7\\tgE)4]vkK2;_wtV0.Olr`MTl{{_4';Ymnhkv|y\\3\"+>RZZ_lxpP-!(2989Hdsc\?&#0AF\?AVlmQ1\"#4RddeljV:& !,F[a`[L6'! "
    /* 9 */ "!(9O]aa[K5% %:YnmdfokS4#-PprY@DaukI*4^wjE)/RswZ25`ykG*/Rs{a50Vtt\\CFbx|c7'@`pneepz|c6\",\?R]__guy_4!$,269C[ssT/\"-;=8:KftdA'#7Ub`aioeI.\"\"2M^bb`VC/# "
    /* 9 */ "!'7FJGHJC1$ %9RSA58HWI/!,NaJ,!#5U[>%1XcA&  ,McL+1XcC&  -OiV0+KaN0$&7ZpZ2$6OTD78F_oY1 &4BFDABTeQ. #',/1/3K\\E(\",5/$!%6PQ6##4KI:49FM=( \"/FOJFFC7)! "
    /* 9 */ ",<P\\YTXR=+$!@^qnSEXjbI0#Ko}kB0Koyb<$Lq~k@.Jp~nI+Lq~k@.Jp~v\\;Gk|mH7Pq~|lH9WnkUL[q||lH*=PTMKSewv\\;+7;403B]tlH+9NI0%1KiqY6#BacJ@Mcn\\;'!7P\\VSX]T:%  "
    /* 9 */ "#.BTWMLRK8(!*Fdo]@\?ZhY:&7\\woK*)InqS0Cj|i\?$#>ize>Fm}i>##=h}mG=cyoI)(Gn~oI.Kir\\=:Wt~oI#1I\\ZJEWr|jC\"(07975Hkw\\7(8;-%%.JkjH*+EPC67F\\cO2#&8GKHIPRD1$ "
    /* 9 */ "(7HQPMPTJ3$ 6XgYC9D]gP/!>irR/\"/Rmb=%@jsQ, *HgkN.@jsQ, +Jku_9=frU4(3Sp{i\?2Re]H>CTjwe<&6JQLFEL`lU2&076205IaaA'/BC3%%6TcR2\"0ITJ<>NXP9' (8JPMOPC1&! "
    /* 9 */ "#0EV[XZXF1% -Jel]MRdeP5$8`vjG.5TnkN-\?hzd;$(Ejxa9@jzc9\"&Bi|i\?<fyhB)/Mo}kA2UooYDF^u}k@'9Rb`WS]r|h=$.;CDBAPlw^6)<D;0.;VlhI++FXTHFTeaJ1#&7LWVUYTA.# "
    /* 9 */ "\")>V_YY^U=)!)B`pfPNbn_A)5\\wsS30Lnu\\5;f}pK*'Dj{g=;f|pK*'Ek|i\?5[vrT52No}i\?+DaoeQN`t|i\?#,@V\\WU`r|i>%.45559Mkxb9/FI3%%/LloP.5XcP@@L[bU9%1M\\XSSVPA2'!"
    /* 9 */ "#.BTWQQSI4% +HemYBD\\gU7$6^xnI*-OpoO-=g|lD&)Hny`7=f|lE')Io|g<5\\woM/1Ss}i\?*EbkZDC]u}h>\",>ORKGWq{d:!%*/224JlvZ3$04+\"#/PmiG*'<KE::I]aL1#%5IOMMRO@.# "
    /* 9 */ ")\?PX[[]]M1#!.Oc[SQ[mb\?+#0WeI3.BfjP9'1Zd@&\"9crdJ,1Zd\?$!9exqU01YgM95Hk}vY1.Pd`YS]r{tW0(:INMJTjsjO.\"&*,++>ahU\?)\"'++*,\?^[<*#)=JIIMRVH-  +DUTSWRB3&  "
    /* 9 */ ")DZK-  ,GTA)-QmZ1  *CO=(-QmZ1  &390$-QmZ1  )\?I:'-QmZ1  /TeK+,OjX1  1XjO,)ATG,  ,GTA)#*0,$  &390$       (;D7&\").*#  ,GTA)(>OC*  '7>3%)ATG,  !$%#!"
    /* 9 */ "!'8N]baYH3% $8XljbcjiQ2\"+LnoQ9=WriD'0Wuh>$(FnsR-0Xui@'*InwY1+MoqWAC\\ux[2$9Xlkcaivw[2!'8LY[V[ntW0 \"(.249NmpN+ (7:67D^qb=% -J]_`fkbG,! )AW`b^R\?,\" "
    /* 9 */ "!'6JTUTVL7'!%7PZQFEPZP7%*H^R8*(3N^I*.RbI-#!'BaU/.QcL/#!(CdX1)E^X\?/,4NhY1#3KZVKFGViX1!%1DOPKFQeW1 \"'-1326LcS/!(23,(+;U]E)!+>KJEHSYK3$!'7KUUURE2%!"
    /* 9 */ "!'9QaeeaQ9'!'<ZoqjiqoZ<'0Tqq[DCXnpT05_vhG,*Abu`53\\umP64Ifvb6,KisiXUbryb6$2Kckhcdnwb6!&4ENNJLata6$1@F>32Ebr\\3'\?\\eVCE\\niK,%8XoqjjoiP4$!':Sbec[I3$ "
    /* 9 */ "!*<P^bb\\L6& '\?_nkcdlkU6$0VtoR;>WqmK+6byf=$&Bjw[36byg>&'Aizc70VspU>\?Vq|e8'\?^nka\\cr{e8!+\?R[ZRTjxa6#.=D>65HisW0'>Y]J:@ZqhE(%;]njbdlhO1\"!*>T`baXF2$ "
    /* 9 */ " '5BPX[Q9+$  /MWLKSUSE-  2UW7,4Fc]5  /MM/!$;gf8  /MM/ !9gg8  3YZ9),Aig8  6ajSHKYqg8  0P^YWXbtg8  (9\?:9=Mkd7  +AC1-8H`Y3  2V_OLWXPA+  0N\\YY\\Q8)# "
    /* 9 */ "!(6HRSOC3&! %8MNEAFMF3$ (DVC+%-@LB.\"*FS<% #1JP8$*FS<% !/N[A')DWF.'):YcF(%8NOE\?\?I_bC'!(6ENMFEVZ>& #)1775:LN7$\"*31)(/@I>+\"#1CGBAFKA-\" \",=KRSOC1$  "
    /* 9 */ " %4GQRROA-# \"2NYMBDSXE,!%>[S4&)=YX9#&C\\H) !,K\\@%&C]H)  )H\\C&$<ZT9**8WcD'\".IYQECK_dD' #1ENMIES^B& #)/2216N[\?%!*9;.&,AYU6#\".GULBGUV@*!!(;NTRQL<*\" "
    /* 9 */ " %4JVXXQ>+! \"1N_VKO[Y\?' &A_Z<+/F^Q0!*KdQ/!\"5VY9#*KdQ.!\"3VaD'&@_Z<+-AaiJ*\"1O`WIIUghH) %6LWUOP^^@& #,4876AYW7\"!*;@4+1I^M-!!+FYSJO[V;%  %7NXXWO;(! "
    /* 9 */ "\")<Veg^I2%  &=\\qspphP1! )IiiUM[leE+\")JcQ5-\?`o]<&)J_G+%7[umH()JeY\?7HeypJ)(Eek^V_p{pJ)%7Rde^]lymH(\",>NSORfq]<&$2FPQR^leD+\"%6PdkophP1! \")<Veg^I2%  "
    /* 9 */ " \".J^aaaQ9)\"\")\?apdbnlX='&8TmhJBYmkM+*Ijvb<-AamR-+Klv`9)<^lR-';WmdD;QkpR-\"+Aak][lysR- \"0K\\]^htrR- !+=EADShmQ- \"1LQBD[jeH* \"5YjbcnhO6% !-I^aa_L3%!"
    /* 9 */ "$2J^ba]J2%! +Hgrg`jgO4$ /TmdI=QjeC' 0UiS2&9^iH( 0UiU4(;`lQ1#.SmhOCWos]='*Eboh_gusW8&#.CU[TUjmK+!#*3754CcjH( (;F>27QjeC' *BY]V\\jgO4$ $2GY^_]J2%! "
    /* 9 */ "!)=VcgbQ9'! %;]srkji[\?)!(GjnV@Fbq]8#)IfY8&0TtjB%)IfY8%.RslC&(GknU\?C_wmD&%<`urhfp{mD&!*@YedakylC&!)9GF<A\\vjB%$9WaSAFbq\\8#$9]srjji[\?)!!*>VcgbQ9'! "
    /* 9 */ " #0CVbc[I1# !-IdkhhngI,!#8^o[CC[pa;$'BhmJ+)GmnI)'BhmI*(EmrN+#8]o[B\?WsrO,!+Hcg_[duqO, #0DQPLUopM+ $2\?=33LnlE( +FZRBE]o]8# )Dajhik`C)! \".DXcaU\?+\" "
    /* 9 */ " &6M\\baXC-\" #5UkkcelbD) 'EioU=B]o[5\"+LogA&+LoiB&*LniB(,MppK*'ChqYBE_wrN,#3Rikc`jxqN+ %5JXXS\\rnI)!(4<:47Qnf\?%#3NXI:B^nW2\"\"1Qhibej^@(  &7O^b_S>*! "
    /* 9 */ "!*;IICDIC1$ '>XU@35FWK0\"-QdK+!\"4V_A'1XdC&  *JcN,/UeH*!!(DdV/)E^V>206NiY1\"/DQMEAEXlY1 \"*4986:RgT.!\"##$$$1RcI*#-0' !'>\\Y9$&;H=23=NUB*!%8KJBCGF:*\" "
    /* 9 */ " !):R^[^[E0$\"*>YjcU`pfI,(>[lcH8NpvZ1/QnqU3,Glx]3,JhpZ;.Ejw]3%4NfjXDOnx]3!&7RedZatx]3 \"+;GKN_tx]3 \")1/,5Rry]3 $4@6*3SrtW0 &@ZUHNbn`D* %;V[WY^V\?,#"
    /* 9 */ "$0AQTRTL8(! ,I`^MCP_W=(!1XlW8+:ZiW8%1ZkS3%/OmjJ+1ZlV5$*IltV0-Mc]G8;SpwZ1%2ESSNQatvY1!%,6;<E\\qmN-%-,&$'9Ym];&,A\?,$-GeiL,!0QZH=H\\eV9% ,IYTPTVK7(! "
    /* 9 */ "\",@SYSTWH2$ )Dco`HNhjN/!1XvsQ19awf\?%4`{pK+2XvpL*3]yrN-/StuU/,Mmt_A>ZuxZ1$4PcbUTgywX0!%1>DCLeysQ-#,.)');axkE'(>E1\"'Bht[6#*HZK:@Wh^@( &=STLOUN;*! "
    /* 9 */ " &5JVRRVI3% $6UicKI`gS5#*JksZ72RokJ*/UsrU2(BiuX1,NotY5$9cw^3%;[oeI9Ghw^4!(;S^YR[px^4 \"(3<@CTow]3!(0-&&2QpsU/\"1C:(%:_tfC(\"5QP\?=OdcJ0\"!0JTONRO\?-# "
    /* 9 */ "\"*=PVPQTF1$ '\?_l[CGafN0\"-RsoK+0TqhC'1YwlC&)IosR-/VvnH)'EmwY1*GiqZ>8Opx[2#0J^^QM]txZ1 #,8\?\?BWsvV/\")+'%&2SspM+';B/!$;at`<%(DVG7;Qf`D*!%9NPKMRM<*\" "
    /* 9 */ "!);MUUUTH4% '>Y^PEGT^P3#/TfO2'):XbF)5^d>$  )HeU/4^d\?%  (Fh]3/SfQ4)*7To`5'>Y`RFEL]o_5!*<NUSNIRgY2\")156647NbN,%7IA/(,\?[]>&%9U[MEKY\\H.!!+@RVUUQB/# "
    /* 9 */ "#/CXcecZE/# +IfrmfipfJ.!4]vkN<Fcsb>&8dv]6$/SrpM,8dv]8%.QrwY25_wlQ\?D^v{a6-Lismc`iwy^5$3J\\a^X`suU/%3AC=8@YrnK*,G[UB;Kgr_<%*Fenhekn`D+!#1H\\cdaS>+\" "
    /* A */ "   #5R\\J/\"     (Cep^<%    !/Mac`I+!   $9UTKXS5#   )DWF7KWA'  #3NS:+\?WL.! *D\\T=3A\\Y8$\"2Tg^PLTedF*$:[bVONPYaR6)CZP:212;Q[C6PU='!!!(CZH:ME.\"   #5I>"
    /* A */ "   &=Y]C*!    !/PnqW4\"    $:[hh^@&    *G_VS_N.!  \"2T\\B\?[[:$  %>\\S42QbI* !.ObO31IbV3!#9`m\\LJWjc>$(Fhl_YY]ijL,1RcR\?<<>Nc[9>\\X8%##$3SbGARD+!   '=RE"
    /* A */ "  !/K_V:%     $:]phJ,!    )D]``U6#   #4PVHQ[C(   )CZL4@ZQ2\" !/O]D-7U[>% #8ZcN\?E[dJ+ *GcdWQS^iW4\"4VaN@>>H]`B'=\\U6'%%.I`P/F]J+   $:Y[;BO;&   !-HR="
    /* A */ "   %;XZ@(      -MjlR0!    #8W_^Z<$    )F[LJ[J+   !2SX:7UV5\"  %\?[N.+I[B'  -NbM53IaR0!#9]hYNNWh`<$)Gc^OLLO\\cK+2T]C0..0@[W5\?\\R0!   -O^C@P@(    &<PB"
    /* A */ "  \".H_gdN/    (@aw~z_5!   /Rpz{yd<%  !5^wuoslL-! %>fvgXeq^;%\".NmmRAVrlI*%<asdG=TrsU0)HlufTP_rv`;0Tpn^RPUcrmM:_o[A414Hjw]KllJ-\" #9czdLaX:%  !0NbT"
    /* A */ "   +G^cT;&    #6[uylL+    )FgronW1!  !1Vof]ha<%  \"8`mUI`iL-! (CeeF=Xn\\6#\"3UmeOJ^sg>%&Aerg[YbplK,+KjgQDAG[l[92TiU6(%,HjiFAbhI*! %>dnPCYV:%  \"2NZG"
    /* A */ "  \"1OabV:%    %@g{|oM-!  !,Mp{{v]7#  #7\\somuiC'  'Cir[VmqP.!!.QrlIBbt_9##9_whF\?[tkF()GlznZUdvtT01Vsvlcbgrwa;<cufOFFK]qmKJloQ2((,DfsXH\\V<&  #2N^N"
    /* A */ "  '\?[e\\G/\"   !0Ts}wa<%   #9awyykG)  !'BgngnnR0\" \"0Qj_O^o^:$ &>bnR;MmjG)!)InrT<IirX5#/StxgY^pxhE(<`wysoqv{rP-Mnuh_]^drtY3ZvlM967C^qeBObU7%\"$-CZ\\F"
    /* A */ "  !%6Rd\\@'    %5Rn|pJ)    (Ehz}sW9&   *KnwwxqW2   *Kgbbu~g8  &9XcKD^sd8  2WqjJ8Gcd\?' 8g~u_QVinV: 8g~zqkmuymN'@hype_aisrT:VniSE@BHYiTAX^L3)()*:QG"
    /* A */ "  \"2PbdT6#    &Bi||mG(    -Qr{{tV0!  \"7_tonuc;#  'Dkq[YpnJ*  /SriFDftX2!#9awd@>`ve=$(FlzkUShypL+0Vu{tmmszw[3:cwob]]anxg\?HmrW<33:TqpMF^Y>'  %:W_I"
    /* A */ "   $7OG,       +Lj]6\"     !4YpgE(     '=T_hW2!   !1GEB\\`=$   #:N;/McM-!  (BO8*Ce]6\" \"3RYF>NjgA& %\?]_TRXhmS0!-IVG<<>Ng`<%\?YP3$#'=ajQ7GXK0\" &;V_WC"
    /* A */ "   #5NK0!      (A`_>%     !.DW`K,!    $5BEVV6\"    );<5J[C'   !0@7*\?[P.!  %9I>2@\\[9#  +BNE\?FZaF) \"2FB757H^R1!':C3%$%3S[=%6KJ2# \"1QdP4=NI4$ $3KXQ<"
    /* A */ "   $8RO3\"      *GhfB&     \"2MbhP.!    %;LO_[8#    ,CF<P`E(   \"4H>.A_T1!  '>N>1@_`\?% !/KWLEMbiN-!$8PQGEGUfZ6\"+CK:.-.:X`C(<UP4# #3UiX9DVO7% $5O^XB"
    /* A */ "   )\?PF.!     !3Xoa>&     $=f{qO-    !,Igww^6\"   $8R[hwi@&   &>NERpqP/\" !-EJ;Fhwc=% %<WXKQhyoJ* ,LaZPRatuZ6#9XW\?37JiylL0H_M.!%<`tq_CDPA+!$6LWWSC"
    /* A */ "   )@XYA)     !1UqsY3!    $:]sxe:\"   \",BXfulF*!  $7JHNjt\\8$  'AR>9YsjD( !+HW@3LmpP0\"%8UaOEVpu^='+Ha`URZjukK,2R]K=<@QkrX3Fa^A*&1MlwgFL^W\?(#2M`e`L"
    /* A */ "   $7MH/!      ,Mle\?%     \"6\\wrP-     '>Znv`8\"    .BIXrmH)   $6D8BhuY1!  +CI8\?bxf=$ !2JMBF]tpN, %8F\?89Igu^7\".B=,&&3VtkD'>P@( !-NnnS6@M@* \".EVXO="
    /* A */ "   %9PM3#      -NmiF(     #7]vuW1!    )B]owf>%   !0IPZrqO,   $:J>Dgv_7\"  ,GO<\?`wlG( \"6SWIK_uuW1!(@SLBCPiwe=$2LJ5++7XtpO.CYL/\"\"0Qos_@CRG0#\"0HWZTB"
    /* A */ "    ,G\\Z@'      )A]gJ)    \"+24I`J)    &;F9@WL0#   %5\?33FOC,   !%(%%4RW5  #(&\"  .T]8  ,\?:'  .T]8  /F@)  +GTA-'1:3%  %3HWG:JJ:'  ':ViTAUU@)  )@X]G"
    /* A */ "   &>ZX<%     !/QlkM,     #:YbbW6\"    (F\\OQ\\C'   !0RY>\?[P/   $;ZQ13TZ9#  *J`L24O`G( !3YjYKL[iV1!%\?bh[UU[h`=$,L`O;77<QaJ*6Y[9$!!%;[W47PH-!  !.IO6"
    /* A */ "   ,H_dV=)\"   !1Xv|pT6$   \"6]vyucB'  !'\?boimiJ*  #2OidR\\iP-  (Aap\\BOgW5$ +Kmt_GQlfG- -Qqvj^dtsZ7\"1Umh]Z`owe>'<]gN85AYohB1OjeA%!*AafB4P`U8$ #/IR:"
    /* A */ "  !-F]eY;%    $8\\v}nI)    'ChxzqO,    +MlnmnW3\"  !1Vj\\VgbB(  &>ajPF_lT0  -PnoYRds^5!!3[soc`isc;$\"8`lZMJSggH,&@ddD.+8XkX71Pk^9#!-OldA6Q\\K.! (AZW<"
    /* A */ "  \"0MaZ\?(     %>cvqS/!    +Kgln_9#   \"3WdW^dF(   %\?a]BKcQ.!  +LeT7A`\\8# \"4YjWBJehH) %@frg^bnqV1!,Mkl_Z\\do_9#5ZhS=78E_dE(=ba>'\"#0RhT19SM0\"  )BYQ3"
    /* A */ "  !1QdbL.!    %\?g{yc;#    +LmuvlH)   !3ZnehoV0   $=elSVnb9\"  )IlfCFikD' !1WrfHJjqQ. #;cyreftx_7\"(GmwkddlwjB&/TqhK<=MkpO,8`rY3#$6]r]57V]D*  +G^T5"
    /* A */ "  $7Td_F+!    (Gkzu\\6#   !/SmnofD(   $<`hW_kS/!  *Ji_BLi`:# \"3XlU7\?ciH) &@fpZFLeqX3!,Nothbcmue\?%7]pfXTT[klM,EhjK4//9Vn\\5Qm_9#  (GjhBIZJ.!  $7U[B"
    /* A */ "   #4OU='      (CafN0\"    !/LZZS:%    $:QKGRE*    +FR=7MM2\"  \"3ON3-ER=&  &\?YR<7I[L-!!.Nb[OMUbW6##8UYLGFIVYA''ATD0,,.=RK02KN5#!!!-HR;6H@*!   &9H9"
    /* A */ "   )C]_H-!    !2Wsw`;$    %>aoqiH)    *Kfa^gR.   !2WeMG`\\8#  $<`_=8YdF(  *Ih_B\?\\lT0!\"3Yrm^]jt`8\"%\?esiaafphD')IicI=<D\\jR04WiP0$#+Hia;7SV;&  $8UW;"
    /* A */ "   &<UW@)     !.NlqX3\"    #6Resg@%    )\?KRjoN,   !1GA>]r]6\"  %:J92QpjD'  +GTD>SosS/!\"3PWNKUjva9#&=NB66=UplG)/GH/\"!'AhsX3\?VL0\" &@dteBBRI2$ (>T]XD"
    /* A */ "  !0NbdQ2!    $>fyyg@%    +LlpolN,   !4Zm^\\l]5\"  &@giHGhhB&  -Pna:9_oQ- \"6^saDC`s`7\"&CjypeepykD'.RqtjeeitrS.9as_E;<D^ra9GlnK,\"\"*HllGE]V9$  #6T]E"
    /* B */ "8Wa\\[[[WL7% @fhUOOQ[^F) @bW8,,1I`M+ @bW8,,1I_L+ @fhUOOQ[]D) @gm_[[\\a^F-\"@c]A88;L]T<)@`R.  $6P\\P4@`R.  #3Mc]<@bW8,,0D_jY8@fhUOOR_k_D,8Wa\\[[\\]XD.#"
    /* B */ "0Q`[XXY\\UB.#6_iSIILYe_F*6^]9))-=YiW16]Z2  $4QfV16^`\?115F\\]G,6`lYQQT_dS8'6`lYQQRX\\U@*6^`\?1127H]U26]Z2  !%:^^66^]9))*/B_Z36_iSIIJOXZI-0Q`[XXXZVD1$"
    /* B */ "3PYSRRSTI5% 9ZUA==BR\\J- 9VF*##&;WR1 9VF)\"\"&9UP0 9ZU@<<BQWD* 9_dWRQV]T<' 9[WB:9<IVN6%9VG+\"!#3TfQ09UE)   .Qm^69WI-$#%4TdO/9[YE>=@KUM5$3QZURRSRD1% "
    /* B */ "4Uda__`\\L6& :ftcYX\\fhS3\":ejG307Nke>$:ef=$!'Chg@%:fkK75=SgZ7#:fuf\\[`jgK-!:fte[Z\\dfS6$:ekJ635BZfO.:ef<# !.Om_6:ejG2/1=ZnZ3:ftbWVW_haD*4Uda_^_^UA-\""
    /* B */ "6Wc[TRSTP>+\"=itZD\?@IYZB*=ipK,#$/Mh\\5=ipJ+\"#-Li\\6=isV>78CY_F+=ivbRMNU^V;'=itZD\?\?DPXK0=ipL/''+:VZ:=ioI)  \"/N\\==ipK,##(7V]<=itZD\?\?CQ^S46Wd[URRTSJ7'"
    /* B */ ".N`]YXXVJ6% 3^o\\LIMXaQ2\"4^iG.),=\\_=$4^gD(#&9Z^=$4^mT@=BR_Q2\"4_rdWUZc_G,!4^nVC@DO\\T:%4^hE*%&2PeQ-4^gA%  (Hh[24^iG-(*5RhU/4^o\\KHKT_Z\?'/Oa]XWXWN<*!"
    /* B */ "7WbYUUVWN9' \?inSDDIXdV6#\?hf=(&*>`eB&\?he:#\"%:]dA&\?ikK99\?QbU4\"\?ir^SSXccJ.!\?inRCCFR^X>'\?hf>('(2KeX3\?he9\"  $>fd;\?hf=(&(0Jh]6\?inSDCFP^^F+7WbYUUUWQ@,\""
    /* B */ "A\\e_ZY]^Q:'!KpwdPL[nnV4\"KptT4-Dgyf<#KptT4-Dgxd;#KpwdPL[orY4!Kpyk]ZcqpW3\"Kpu[A:GbsfD*KprO,\"0Qpu]<KprO,!-MmxgDKptT4+9YsrX8KpwdPKVjsa@)A\\e_ZX\\`ZD-\""
    /* B */ ":Ygd_\\^a[B*!Bl~t`U\\koW7%Bl~nJ7C^n^>(Bl~nJ8Fan[;'Bl~t`V`opV6%Bl~xg_coq[<(Bl~pQ>BYniO2Bl~lB'*Ehs_;Bl~lB&&Agxf\?Bl~nJ12Klv`;Bl~t`RScpfJ/:Ygd_\\\\_[G0$"
    /* B */ "@\\gffeecZE/#Kp}wkeiqufH,Kp|kL;B\\tw]7Kp{e=(1Ppw_8Kp|lO@G_snO/Kp}wlfisxhD(Kp}ug`bkvpR2Kp|iI78KhwgBKp{d;$%:`xoIKp|kL;<NiylFKp}wkegntpZ9@\\gffeee_P:("
    /* B */ "9XfggfeaU@+\"Bk}zrmpvs_>&Cl}qVGQjyoL+Cl}mI4AaxpM+Cl~rZLVlwfB'Cl~zpkoxw`<%Cl~wh_bnwlL-Cl}nM8;Tqya:Cl}jC*.Jm|i@Cl}pUDI^tyc;Cl~zqkntviL.:Yggfffd[H1$"
    /* B */ "1PcaWRTWTD0#4^ylM>BRebG+3]xe9$'=anU03]xd8#%:_lS/3]xiF47JdbE*3]xpXLN\\hZ<'3]xnRDEP`^F+3]xg\?+*5OcV33]xc7! )C`[73]xe9##.Kd[64^ylM>=I_dM.1PcaWRQVYJ4$"
    /* B */ "4P`c_\\[[TB/$0KfoaROOOOF0$3SdK1,,5PZ= +MbK1,,5PZ= +MiaROOOOF0 +Mkh][[XO\?, +MdR<88>PS9 +M`D&  -Q`A +M`D&  -Q`A$3SdK1,,5PZ=0KfoaROOOOF04P`c_\\[[TB/$"
    /* B */ "AXdgd_[]aW9':Vr~u_QVinV:'@j~mH08YsmN 8g~mH08YsmN 8g~u_QVinV: 8g~wg\\]a]I4 8g~pP;88CTG 8g~kA%  7]T 8g~kA%  7]T'@j~mH0,,@`T:Vr~u_QOO[iTAXdgd_[[[^]G"
    /* B */ "8P^[VTTUYQ7%0Jc[HAAGZcJ.#8VK/%%.KcS5!6TK/%'2OcP3!6YZHACM]^D+!6[dXTUX_\\F.!6WU\?88;GZZ@!6TH*  #,H^I!6TH*  !&>YI#9VK/%%(3N^G0Jc[HAADSbY<8Q^[VTTU[W\?)"
    /* B */ "8Rb`VQQVT@+!1QpkL<=Mc]=&'Ejc:$$5ZfH)'Ejc9\"\"2UcF)'EkiH77F]Z;%'ElpZNNYbR5$'EkkN>>FUXE/'Ejd<&%)>]]\?'Ejc9\" !4[hH'Ejc:#\"&=`eD1QpkL<;BT_P58Rb`VQPTUH4&"
    /* B */ ".BUXLCDJPF1#'8U]C22;Q_J+ *HS5  %Ae[3 )FS7$$)DbV1 )GXD45\?UZA( )G[L>>GVU=( )GV\?--1AVR5 )FR5  !/R_B )FR5   *K_F )FR5  !0S`A'6Q[C225F[U4.ARWLCCFKI9'"
    /* B */ "4N_]WTUWTC,!.Id_JBEP_Y<'\"7WP2%):XaI. 4VP0\"&8U]F- 4Y[A36H\\T7% 4[gUIMZcT4# 4Y`LBDN\\\\F. 4VR5)*3G^[< 4UN-  %8XaB\"8WP2%%+\?Y\\=.Id_JBBGT[L24O_]WTTUTH3%"
    /* B */ "4J]^RJKQUI2#+BfjK77D[cI* 5_d<#!+KhW0 5_d=$\",KfT/ 5_iK88DZ^C( 5`nZLMWaX;& 5`iL98@Q]N2 5_d=$\"&:[bC 5_d<#  0UhL 5_d<#!$7[gH*BfjK76<N`W83I]^RJJNRL9'"
    /* B */ "E[dfaZY]V=)\">^vzjTN`lZ:&.Nqx_<3PpkG)*Kpx]91OokF(*KpyfLF\\l[:%*Kp{n]YfiP3%*KpzhPHVc[C.*Kpx^;.=Xh^B*Kpw\\6'4RmkN.Nqx_</>[mbD>^vzjTLXjjQ4E[dfaZX\\^T<("
    /* B */ "AXde_YY_`S<):XtxeONbrmV:*GnuW40HdqfG&CltS.(\?]pfG&ClvZ;9QkoZ=&ClyiVVhtjM3&ClyhVUcpkV;&ClvZ;6G`qlN&CltS.%3QqvV*GnuW5-=YrrR:XtxeOL[nsaBAXde_YY]c[C,"
    /* B */ "ETZ_\\UU\\\\J2#;McshOOhuhJ+&5Wq`87[tsV0 .Tp^62VolO- .TrgHFbqa@' .TrnZWfo_>' .TqhKBPeiS4 .Tp_7(;\\riH .Tp]3#5YtlJ&5Wq`9+=]p_:;McshOGSddI,ET[_\\USVWI2#"
    /* B */ "A\\faYUX^\\K3$Fm{lQDK`pgK/Akzc<(/Kks\\8Ajzb8#*Fit^9Aj{gE4=WnkO1Aj|oZOVfpbD+Aj|nWJLZjiQ3Aj{fA..\?`tgDAjzb8\"!3ZwqNBkzc<'':^vmJFm{lQCDSkpZ:A\\faYTU[`U;("
    /* B */ "@Va`UKKUZN7&8YtrU<;QjnU3,PspK*$;bxg=,PspK*$;bwe<,PssV<;RklQ0,Psv`MNaodG-,PssU;9Mgn^@,PspK*#2VtvX,PspK* *Mq{a,PspK*\"1Ttx[8YtrV<9JdpdF@Va`UKJSZR\?-"
    /* B */ "EYab[SSZ[N7&=^uwaHEZnnT2/StvX3)Bgye<.QsvW1'@fwb;.QsxaEBXnlN/.QszjXWgqdE+.QsxaF\?Qhn[=.QsvW1%5WttU.QsvV0!,Orz_0StvX3&6XuwY>^uwaHBRgpcDDYab[SRW[R\?,"
    /* B */ "4O[P63II3&! 0FOF2/COI7% $),*$$.GZH)  !&($$.GZH)  %7@2/COI7%  '<H63JRC1$  #+0)'4ENB/$      #2FOF0      !%0DJ4$),*$!!%+21(0FOF2##2@7% 4O[P6$$7H<' "
    /* B */ ".EX\\RJKPQC.\"(<\\dK99EY\\B) .Q]<$\".MdQ. -P\\<#\".MbN- -QaJ67FZX<& -QfWHJU]P5$ -QaJ76=KUG- -P\\<#!$7X[9 -P\\;\"  0V`>!.Q]<$\"$7Y]:(=\\eL:9=KYL//FY]SLLNOE3$"
    /* B */ "/O_[XXVK8)\" 4]gTKMSXQ8% 4ZY8*-8Q^D' 4YU0 \".M`F' 4[\\>14\?V^C' 4]iYPSYaZ=% 4]iXOPT]Z\?(!4[[=006NaS8&4YU0  (FghM-4ZX7))0LheJ,4\\fQHHN`hS6%/O_ZXXY^V=(!"
    /* B */ "0N__[[]_R8'\"3[n^QPXghT<(1ZfF/-<ZnkQ.1YfF/-=]plQ.1Ym^QPYkkU<(1Yof\\[cngL5&1YhN:9EZfaJ-1Yc>$!,B[m[31Yc>$ '8Sk\\41ZfF/,4FZfS03[n^QOU`aS=)0N__[[\\]Q8'\""
    /* B */ "2Tffdcc^N8' 8f|tfagpmV6#8fydD7DauiD'8fx_9)8ZtjD'8fzjPFQgp[8$8f|thcirlP0\"8f{n[SXfm^\?'8fya>.3JjrV18fx\\3!%>fyb68fydD6;Pmw]48f|tf`clrgI+2TffdccaXE0#"
    /* B */ "5SZRNNOOH8(!;_\\C::;HXS8%;\\P.\"\"#2TaF);\\O-!!\"1S`E(;^Y>557EWQ7$;adRKKMTWI1#;_\\D;;<BPUC*;\\Q0$$$(>[W4;\\O,   !2V]9;\\P.\"\"\"&;[Y6;_\\C:::@PYH,5SZRNNNOMA/#"
    /* B */ ";X_YWVVUK9(!DfcNFFHR^T6#DcT3(()7V`B&DbP,  !0R_B&DdY=336DYT6#DghWQQU\\]J.\"DgeQKKLRXR<(DcV7,,-2D[T5DbP,   #6Za\?DcT3(((-A`_<DfcNFFGLX_L0;X_YWWVVRE1$"
    /* B */ "JagggggbT@-\"Xttkiijmm`A(Xo^E==>MhnN+XmW9//0CbjK*XqgVOOQ]i]=&XttkiijnnZ;'XriYSSSZggP4XmW8...8VogFXlQ/\"\"\".OpqPXo^E===F_siGXttliiilqiP2Jagggggf^J2$"
    /* B */ "E_eb```a\\L5&Rtve[YZamkR3RtmJ412>\\sfARtjA&#$0RoeARtpQ=:<H`hQ2Rtwi_]^fpeF+RtucXVW[ehV7RtmJ4113DahJRtj\?$  \"2WkRRtmJ4113B`kORtve[YY[bi^AE_eb```_]R>,"
    /* B */ "H`d^YX[_V\?+\"Vut_NJRdn^<&VunK1*4SqnJ*VumI.'2QqnI)VurYEAJaq`=&VuvfXUZglV7&VurZGADSc`H/VumJ.'*;Zm_\?VulF( \"2TqlJVunK1),<\\qfDVut_NILYigO3H`d^ZXY\\ZJ5&"
    /* B */ "G`feeeebXD/#UuwjdcekqfH*UtkJ769Kju[3Utg>'%(>du[3UtnSCAEUkhH+Uuwleegnq^='UutcZYZajhP3UtjF3129RmiFUtf:\"  (ElrQUtkJ767\?WroKUuwjdcdgnmZ9G`feeeed]N9("
    /* B */ "(B[]XWYXJ4'\"+Nh]KGLTUK8%+NcK/(-:NYE)+NaF' %0GVD)+NdP606AIG7&+NjbSOTXP>.$+NjbSOPQOG5&+NdO6004FSB(+NaF'  &>SD)+NcK/((-BTC)+Nh^LGGION<&(B[]XWWUJ9+#"
    /* B */ "*EZ_^^_ZH2%!.N^YUUX_`N4$.IK8//2EabB'.HG0%%)>[^A'.KUG@@ES[L3$.Na[TSXb`I/\".KVH>;@O^U:%.HG0$#%2KXD).GD+   '\?TG+.IK7-,-7NYE*.N^WPOQV\\S;'*EZ][Z[WH8+\""
    /* B */ "-J\\XUUUTH4% 1WcOCCGT^L.!1VY8&&)=\\Y5!1VX4!!$9YW4!1V_F77<M[J, 1Xi[RRV_[A)!1WdPDDGOXO7%1VZ:(()1I]K+1VW3   $>_T/1VY8&&'/IaQ-1WcOCCEM[Y\?'-J\\XUUUTN=+\""
    /* B */ "2Uggggg[B,# 8evqpqutaB) 8_bPJM[nnP- 8[P2)-<XhQ. 8YK* #2QeQ. 8]X\?8;LdjN- 8agXTU]gfO3#8^]GAAAL_`H,8[S6...\?anV28_bPJJJUhgK,8evqpppqkS4$2UgggggcU=( "
    /* B */ "4Vfeddd`T>)!;hzoeadlo];%;htX>5:PnnJ*;hrP0%+DimJ*;hv_IBGZl^;%;hzqgdgpnT3#;hyj\\WYakbE*;hsV901>[p\\4;hqN+ !.Rrf9;htX>56C`ta6;hzoeabhoiL-4Vfedddc[H1#"
    /* B */ "5O\\UMIILK;*\"1ReQ;66CWV<&*J\\B&!\",J^H)*J\\@% !,I[E(*K`M746DVQ6$*Ke[KHKTZK3$*KaO:78@OVG/*J\\A&\"\"(>ZZ=*J\\@%  #4T^C*J\\A% !%9WZ>1RdP:66<M[M25O\\ULJJNQI5&"
    /* B */ "4M\\TE\?AGJ\?-\"/QiY:01;QZA(*JeQ-  (GaN,*JeQ- !*G]H**JgY;02\?TR8$*JiaI@CMWM6%*JgY;018ETN4*JeQ-  #1PaH*JeQ-   )IeR*JeQ-  !-OcK/QiY;002\?TS84M\\TE@@AED7'"
    /* B */ "2H[YKDFLPD.\"*CebA24@X^C(!8`[3  +LeQ-!8`[3 !,LcM,!8aa@14AXX<&!8agOCFQ[P6%!8abB35<KWK1!8`[3!!$5V`D!8`[3   ,NfO!8`[3  \"1TdH*CebA226FZT72H[ZKDDGKH8'"
    /* B */ ":M]e_SOY_R8&-CeylM\?RlpW4 3^xh\?):`vf> 3^xh\?):`s^7 3^xlL>RmlK+ 3^xqZP^ogI/ 3^xmN<C[lcG 3^xh@&)CiuY 3^xh\?$#9au\\ 3^xi@%&@hv[-CezoP:>WokM:M]eaULOZ[J3"
    /* B */ ":O`c[PPXYK4$0Knw_C@VmlO.$\?juU0'Cjx^5$\?iuU/&BiuY2$\?iw]\?<UmfD)$\?iygRPal\\>($\?iw`D=KahW9$\?iuV2%0OopO$\?iuU/ 'DlwY$\?juU/!*JnsS0Knw^A7B[l_>:O_cYNJPWR=*"
    /* B */ "<Zgffee`R<(!Fm{sheksr[9$Fmw_B9GdxlF(FmuW4(8\\vlE(FmxcKCPgp[8$Fm{sifltlO0\"Fm{o`[_io_A)Fmv\\>27Lkt\\7FmuT/!&\?eyh@Fmw_B8<Qnwa;Fm{siegnsgJ-<ZgffffcYE0#"
    /* C */ "%0DU[YUXWG2%1J^cYMJPZVD.=^eQ;-+2\?HC0@aX9'!!#(-,&@^O-        @^O,        @^O,        @^O-    !\"#!@aX9'!!#*44)=_eQ;.,3APL31K`dZOMT\\ZH0%1EW\\ZZ\\XH2%"
    /* C */ " $->NUUTRI8'$1DPNGCCFIA--FUJ6)&&*23)7WU8&!  !#$\";ZO.!       ;YL,        ;YL,        ;ZO.!       8XV8%   !$%#/JXI3(%&)14*%5HQMEAADGA.!%0BPTRRQJ9("
    /* C */ " #/APWXWVP@,#0J\\ZPJIMTN6*GaZ@/*),6;05YbD)!   #&$>aZ5\"       BcU0        BcV0        >a[5\"       5YbE)!   #&%*F`ZA0*)-7<1\"0I\\[QJHMTN6 #.@PWWVUO\?+"
    /* C */ "!%/\?R^]ZZYM6'8PcnhWNOTQ<2RmuhN5,-380>cxpQ2$  \"%$EjygA&      Glxb;$      Glxb;$      EjygA&      >cxpQ2$  \"$#2RmthN5,-25.&8ObmhWNORM9!%/>Q]]ZZXL5"
    /* C */ " #->R`ddcd]C ,F_nwuolplN 4\\vuj\\RNSUA%;e|pO6/-/0+3Mm}kB%     Few}kB%     Jk{~kB%     ;Ys~kB%     (@h}pO6/-/0+ 4]wwk\\RNSUA ,Gdv|volplN #/E]gedcd]C"
    /* C */ " %1EWbefe]J2%5Qittmijk`B/Omyq]G\?BLO>=dztZ;)$&+/+Gn{hB'    !!Kpz`8\"      Kpz`7\"      Gn{gB'    !!=dzsX9'#%+0+/OmxoYE=ALP>$4PitskhilaC $1FXbefe^L3"
    /* C */ " \"+=Q_dec[H0\"-Faprmiij\\;(Cdvp[H@CLK63YvuZ:)%&*,'<f{mF(      @j|g=#      @j|g=#      ;e{mF(      3Zwu[:)$%*,')FgwpZG\?AJJ6#0Jdrrlhhj\\; #.@T_dec]J0"
    /* C */ " \"+=NTUTPH8'\",CZ_TLJMQD,&=[`K5,+086(+MdP0#  !$$\"0UaA%       3Y]:#       3Y]9#       1Va@%       ,NdN/\"  !#$\"'\?]`H2)(-65(\".G]_RHGKPE, #-@QVVUSL:("
    /* C */ " !(7IV^a]TB-!)@[lqomll]:%;^utdRILWT9-OqxcC/)+25+6^yrP.!  !\"\"=g}nE'      =h}mE'      6_yqM,  !\"\"!.Qrw_>+&(02*&=avs_LCFRQ8!+D`psnkkl]; \"*<O\\cebZG."
    /* C */ " %0;>=<=\?EC4#3KM<1/.1<G<+HZF+!  !)756Y[7\"    \"((AcX2      !!JhW0        KhW0        BcY2     !##7Z\\9#    $,-+GYG-\"  \"+::#1HM>2/.1:D= #.:\?>=<>A>1"
    /* C */ "!'5ENONPPI9)':PSI\?;\?KXQ74RZE.%#%1GP;B]Q1\"   #/80J^F)     \"%$L\\A&        L\\A&        I^G)     #&$A]R3#   $0:23Q[F/%#&2HO;&9OSI@=@KTJ2!&3DOQQPMB1%"
    /* C */ " $0>FGFHLL\?-#3INA646AUV<,IXD+\" !)@P<9ZW5\"   !+6/D`P-     \"%#I`K*        I`J*        C`P-     !##9YW5\"   \"+4-,HXD+\" \",AJ7#2INA647CNF0 $0\?GGFHH\?/$"
    /* C */ "!'7LZZUSUUH4(<XkiVE@J\\bJ7XrqV6'%,E^SHk|kB&  \"/GGUu|e9\"   %01]y{a6!   !##]y{a6!      Uu|e9\"  !$,+Hk|kB&  #2FB7XrqV6'%.GYI(<XkiVEAITP9!'7MZZUSQF5'"
    /* C */ "!&3ERRLIJKC3&:Vf_I96>Q]J3VrmL.\"!&<XPDjzd:#   +\?\?Sty]3    #))ZxwY1       ZxwY1       Sty]4    #((Djzd:#  !,>;3VrmL.\"!(>RD&:Vf_I96>ML6!&3ERRLIHB4&"
    /* C */ "\")8LYXRQSQB/+A[ibN@>HXYA>^riK0%$,CVFOquY5#  \"/>8XvrO,    #)(YwpK*     !!YwpK*       XvrO,    #('OquZ5#  \"/>9>_riL1&$,ARD+A[icPA>FRQ<\")8LZXRPPI;+"
    /* C */ " \"-<GKLKIA2%!,ETL>9=IVJ/&>XR6&\"%3LO3/R^B'   $3:,8^_8\"    $&#<c]5!       =c]5!       8^_9\"    \"$\"0R_B'   $06*'\?YR6%\"$2IJ1\"-FTJ<8<ISE, #-<FIJKI\?.#"
    /* C */ " !'7ITWXVN:' ';U_VLIMO@*#4TdS9,),20&(De_<&!  \"\"!-QjV0!      0VjP-       0VjP-       -QjV0!      (Ee`<&!  \"\"!#5VfT9,),2/% '=W_VLIMN@) !(7ITWXVM:'"
    /* C */ "!%/D]e_[ZP8%$4Mcvt_PLE2$'CfxyfC.+)$!(Gn~x\\4!    (Gn~wY1     (Gn~wY1     (Gn~wY1     (Gn~wY1     (Gn~x\\4!    'CfxyfC.+)$!$4Mcvt_PLE2$!%/D]e_[ZP8%"
    /* C */ "!&7Sb`ZWSF2%%7UosaOKU\\M2(FjyiF.-@ZT7*Kp{a8\"#/>=-0Stz_5!!#&&#4Yvz_5!     .Psz_5!     )Jpz_5!!#&&#)Jp{a8\"#/>>-(FjyiF.-AZT7%7UosaOKU\\M2!&7Rb`ZWSF2%"
    /* C */ "  \"*6EPUTK5$ !*@QPGCC\?0$\")=V[F.&&&$!%8WdT9&     (EijJ.\"     )ImiE)!     )ImiE)!     (EijJ.\"     %8WdT9&     \")=V[F.&&&#! !*@QPGCB<.#  \"*6EQURF1#"
    /* C */ "  %0DW_^]UA* %4NelcXVWG.\".Ljo\\C3176(%<_tfC*\"!#%\"*Hkv^7#     .QquZ5\"     .QquZ5\"     *Hkv^7#     %<_tfC*\"!#%\"\"/Mkp\\C3186( %7RflcXVWG. !&2EW_^]UA*"
    /* C */ " !'7M\\bb`U>( '<Znpg`a_I,#6Xss]C7:B<)(GkxeA)\"#((#-RsuV1!     /VvrO,      /VvrO,      -RsuV1!     (GkxdA)\"#((##6Xss]C7:B<) '=Znpg`a_I, !'7M\\bb`U>("
    /* C */ "!(8KVWVVTI8()=U]TIFJT\\Q87VbO6*'+8MT\?EbX8%! !%2<3MaG)!    #&$P^>$        P^\?$        MaH*!    #'%DbY9&! !&3>47VcQ8+(,9NS=)<T^VKFKU[N5!'6JVWVVSG5'"
    /* C */ "$.@Uacc`Q<+\"3Lcnjbahk_E,IircK:9H`m\\:VsjI.##,BXT9Yq]7#  !*66*YnU0!   !##!YnU0!   !##!Xq]7#  !)68,TqjI/$\"*\?XX>FgrcK;8E]m`@2KalibagmbG.$-<Q_ccbXA,\""
    /* C */ " $/DX\\YYWI3$!.IaeVKQ`aJ0$;\\fP6+2I[R6)FcZ9%!$0>>/3ThR.   \"&($<alP-       <alP-       3ThR.   \"(,&)FcZ9%!#.@G5$:[fQ7+1F[X;!-F`fWKQ`bM1 #.CX\\YZYL4%"
    /* C */ "\"*;N]ccaWE0$)A^lkdaekfN17\\rhO<7\?Vi_=GloO1$!%5JK5Rrf=$   $+,&Ws`6!       Ws`6!    !  Qqf>$   $-/(EjpQ2$!%5MQ;5XpjQ=7\?UjcA'>[kleaekfP3!(8L\\bcaWD1$"
    /* C */ " %2DQVVUL;)!$3MYRIGNXT='+H]P6*(/BQD+4VZ;%  \"+63&9ZP/!   \"$#!;ZL*        ;ZL+        9ZQ/!   \"&'#3UZ<%  \"+:;+*F]R8*(.ASI.#2LYTJGMVS<' $1CRVVTJ9(!"
    /* C */ "!'4J[``^UC0$&9Uik`Y^heL..QooV;2<Vj[67awd>&!&9MH0=gw\\5! !&-,%\?ivX2!      =huX2!      :dv\\5! !&./'4\\ud>&!&:QO4,KkoW<2<Vm`;$5Qgj`Y^hgP1!%2GY_`^UD1%"
    /* C */ "!&6J[cd_Q;)!$8Vikfehi\\>'-NliP=:F\\eN.7_nT3$\");J@*<fiC&  !&+)#>he<#       >hf<$       <fiD'  !'.,$6^nV4$\")=QH.,KjiQ>:F]hR0$4Qfjfehj\\>( %2FYbd_Q;)!"
    /* C */ "!&3BJJGGJNH3&8OSF9459FN<2Q]G-#  \".;4BbZ5\"    #('LfR.      !!OeM+        OeM+        LgS.      !\"Bb[7#    #)+2Q_J0$! \",<;%8OUI:448DOB!&2BKKGGJMH6"
    /* C */ "!&3FSTOLLMG4&9Td]J<9;FN>2TngH-$\"$0>8Agu\\5\"   $+*LptT/    !\"\"QssQ-       QssQ-       LptT/    !#$Agu\\6#   %/11QlhJ/$\"#.A@%7Rc^K=9;EOC %2ESTOLLMF5"
    /* C */ "!%4JWYXXN;*\"%7Rb[NKR\\X\?(-NfZ\?.*2HXH,5]hG*! #.;6&:cd;#   \"%$!<da8\"       <da8\"       9bd<#   #'(#4[hH+\" \".@\?,,Ke]C/*0EZO0$5Qb]PKQ[YB)!%3HVYXXO>,\""
    /* C */ "!(>ZggggZ>(!,B`sqns{w\\8$>`wqUGUlzjA%Jnyd>+5Nf`<$LppN.#$1BA/\"Lph<#  #''# Lph<#  #')'$LppN.#%1BH@0Jnyd>+5NfhR6>`wqVHUlznI,+A`sqns{w\\8$!(>ZggggZ>(!"
    /* C */ " $3L^efbU@-#$5SlsoloobG-.MltdMEQhoZ79^tiI/'3KYM3Bhu]8# $-40'FmvX3\"  !!! EluY3\"  !!!!\?fu_;$ \"*33)7\\umM0&.CXU9.LlvfNDMboa=$4RksolnodK0 $3K]efcWC/$"
    /* C */ "!'9N]cd_O8'!&;ZmmffmmZ;&1TqpW\?=QjiL-;dwc=&$4LTB+AjuW1! %-0+#ClsR-    !  ClsR.   !\"! @jvX2! $/73(:cwe\?'#1L^Q40RpqYA<NhoU2%9Wlngfll[='!&7L\\cd_P9'!"
    /* D */ "D\\^[[\\\\TB/# Ph]POR]f`J0\"P`D.-0;QdbF+P^<\" !&4Qg\\:P^<\"   '@agGP^<\"   $8[jNP^<\"   $8[jNP^<\"   '@bhHP^<\" !%4Ri^<P`D.,.:RfcG,Ph]POQ\\gbJ0\"D\\^[[[]WD/# "
    /* D */ ":TWQPPOJ\?1&!A\\Q>;;>GRN8'AWA'\"\"%/FYP4AV@%   \"0OZ>AV@%    &BWBAV@%    #<TBAV@%    $<TAAV@%    &BWAAV@%   \"0NY=AWA'\"\"%/FXN2A\\Q>;;>GQM7&:TWQPOOI>1&!"
    /* D */ "H_^URRSPB1'!VqcH==AMUN:(VoY2##&3K\\Q6VoX0   $8X`FVoX0    .PePVoX0    +KdSVoX0    +KcRVoX0    .PbMVoX0   $8W]CVoY2##&3K\\P5VqcH==BNVN:(H_^URRTRC2'!"
    /* D */ "<VZVUSJ<2+$ E_VECDGNRD-!DXB*&'1G]U5\"DV>$ !$3OU8#DV>$   *ETB+DV>$   (C\\U7DV>$   (C\\T7DV>$   *ETB+DV>$  #2NT8#DXB*&'.CYS4\"E_VECCDJM@+!<VZVUSI:0)# "
    /* D */ "=Yb^]]ZTH7(!GiiYSTW^cV;'GeW9./3C[fS3GcP,  \")@`a>GcP,   !0UbCGcP,    ,N`DGcP,    ,O`DGcP,   !0UbCGcP,  \")@`a>GeW9./3C[fS3GiiYSTW^cV;'=Yb^]][TH7(\""
    /* D */ "BYZVVUTOC1$ LcUFEFJTZM4$LZ>)'',;T_J-LX9!  !'>[Y:LX9!   !.N_FLX9!   !(F_KLX9!   !)H`KLX9!   \"1R_DLY9\"  !(@\\W7L[@*'(,<U_G*McWHFFKV\\M2#BY[WVVTQD1$ "
    /* D */ "Ugd^[^_S\?/&!g~r[O[no_M8&g~i@,:ZnsiI*g~g8 &:[utU3g~g8  ,OrxgIg~g8  ,Or}x_g~g8  ,Or}x_g~g8  ,OrxgIg~g8 &:[utU3g~i@,:ZnsiI*g~r[O[no_M8&Ugd^[^_S\?/&!"
    /* D */ "Rfe_WVZYF1&\"c|xcLFQ_^N:)c|uW3(2HahU7c|uT. $7ZrkKc|uT. !/Utx]c|uT.  .Tu|cc|uT.  .Tu|cc|uT. !/Utx]c|uT. $7ZrkKc|uW3(2HagT7c|xcLFQ_^N:)Rfe_XV[YF1&\""
    /* D */ "McgggggdV=*\"\\y~zrqw{t^>'\\y~qVL]pzqQ/\\y~j@-:Vsya=\\y~i;#&Ak}oN\\y~i;\"\";i~wY\\y~i;\"\";i~wY\\y~i;#&Ak}oN\\y~j@.:Vsya=\\y~qVM]nxqQ/\\y~zrqvtfV<&McggggfX\?1(\""
    /* D */ "Jaeccc_S@-\" Xurd_agldJ0#XraB57E^phJ,XpY1!\")Acta;XpX1  !0TrnJXpX1   +MosSXpX1   +MosSXpX1  !0UrmJXpY1!\")Ads`:XraB58E^pgG+Xure_ahmdJ/\"JaecccaUA-\" "
    /* D */ "Ncd]YZ\\XI4&!^zt]LMZhhU8%^znH.,;VnnR1^zlC&!(>_te@^zlC& \"-MprQ^zlC&  'EmxZ^zlC&  'EmxZ^zlC& \"/OpqP^zlC&!(Acue@^znI.+:WqoR0^zt]LLYhiU8%Ncd]YY\\XI4&!"
    /* D */ "H`ggfe`TA.# VvzsnosqeL1#VuqWHKYkujJ,VujA**5Onw_:Vuh<# #:axlFVuh<# !2YvrOVuh<# !2YvqNVuh<# $;bxjDVujB**7Rov]8VuqWIL[mugH+VvzsopsqbI/#H`gggf`R>,# "
    /* D */ "LbgggeaXG4&!Zx{tnmqslW;'Zxu]HFSgvrW5ZxqN/'0IhykFZxpK* \"2WtsRZxpK*  +MpvXZxpK*  +MpvXZxpK* \"3WusRZxqN/'1IiykFZxu^IFThvrW5Zx|tnmqrkW;&LbgggfaWG4&!"
    /* D */ "6Ta]WUSNB0# <fs^KFIU[M4$;goL.',;T_M/;gmG( !';XZ:;gmG(  !*HZ@;gmG(   %\?XB;gmG(   %\?WB;gmG(  \",HZ@;gmG(  %9Y^;<gmH)\"'6NaT3>hrV\?;DS\\Q9&9XbYRPSTH4$ "
    /* D */ "<W]XWWUL;+\" Ee_LHKT]ZE,!E`N0(+5J_Z:$E_I)  #1PaM-E_I)   'Dd_:E_I)   &\?cfBE_I)   &\?cfBE_I)   (Ee_:E_I)  #1PbM.E`N0(*4J_Z;%Ee_LGJVb]E,!<W]XVXZUA-\" "
    /* D */ "6U_YWWTL=-# =bdOHJOWXG.\"=^T4)*/=T[D)=]P,   &>]V3=]P,    2X^9=]P,    /T^<=]P,    /T^<=]P,   !2X]9=]P,   &\?]U2=^T4)*.=TZB(=bdPIKOWWE-\"6U_ZXWUL=,\" "
    /* D */ "H`gfffeZB-\" Uv}xux|u`D+!Uvzj\\_nxu^9$UvuX;7MixlI.UvsQ-#2Okq\\>UvsQ-!%;^tjKUvsQ-!%;^rfHUvsQ-\"0MkoW:UvuX;5HexmI-Uvzj\\]juwb<%Uv}xux{tcI.!H`gfffe[C.# "
    /* D */ "@[fgfd^RA0% Mq}xsrsqgQ5$NrziUQ]oxnP1Nrw[9-8Soyf@NrvW0!$9_xoINrvW0  /UuqMNrvW0  /UuqMNrvW0 #7^xoINrwZ7+5Nlyf@NryhSMZkwoQ1Nr}xrqttjS7%B]gggfbWE2% "
    /* D */ "@W`^YXYYL7'!8ShaNIMW\\N6&'\?\\O2)-:MVL7\":XJ* !&2J\\L\":XJ*   #:\\S\":XJ*    4WR\":XJ*    4WR\":XJ*   !6ZS\":YM,! \")\?VK&>^W9+)-=KH63MihUKIJNH5&8N^a[XXTH5'!"
    /* D */ "K_ee`ZZ`W>,%EdxygRQdl\\G42TtuW61GaneJ,OrtS.#-Ght\\,OrtS. \"5Yrb,OrtS. !.Nk`,OrtS. !.Nk`,OrtS. \"5Yrb,OrtS.\"+Fht\\2TtuW6/B\\leJEdxygRP`gZG4K_ee`[Z^V=,%"
    /* D */ "BY`\\VVX\\Q8&!;ZiZHEL]fT8&,J^F,'-@[gU9(G\\A% \",IlnO(G\\A%  %@huW(G\\A%  $<bqV(G\\A%  $<bqW(G\\A%  %@huW(G\\A% \",IlnO,K^F,'-@\\iW9;ZiZHEL]fW<(BY`\\WVX\\R9'!"
    /* D */ "7MYQECGJE9*\"/LbQ726APTB*&B\\G( \")=XY<&B\\G(   *IaN&B\\G(   #;_X&B\\G(   !5\\[&B\\G(    5\\Z&B\\G(   #;^W&B\\G(   *H`M&B\\G( !':VX;0LbR834<KRA*8NZRGDEEB8*\""
    /* D */ "<S`]QMPOD4(\"5UofF:CS\\S<(*Jk^4\"(8QaQ3)Ik]3 !%:Z_B)Ik]3  !/RhQ)Ik]3   ,OkW)Ik]3   ,OjW)Ik]3   .QfO)Ik]3  %9Y]@*Jk^4\"'6O_O14TofF:BRZP:';S`]QMRRE2&!"
    /* D */ "=U^YTTTQF5(!8YeRBBFNWR<)-O[='&)4M_S6,NY:\"  $8V[A,NY:\"  !+DUE,NY:\"   %9OF,NY:\"   %8NF,NY:\"  !)ARE,NY:\"  %7TY@-O[='%(4M`S68YeRBBENXS=)=U^YTTTPF6(\""
    /* D */ "=R]XMJKKD6(!2NgZ>6;GUT>'%BaP,!#-D]W7%BaP,  !.PcJ%BaP,   &BdW%BaP,   #<c]%BaP,   #<c\\%BaP,   %BdW%BaP,  !.PcI%BaP,!#-D]W72NgZ>6:FTS='=R]XMIKKD5'!"
    /* D */ "BW_a_YTWT>*\"@_t{s]MSbZ@+1Ss~pM17Uh\\\?,Ps~oH))FhoS,Ps~oH)$<cu\\,Ps~oH)!5^t],Ps~oH)!5^t],Ps~oH)$<cu\\,Ps~oH))FhoS1Ss~pM17Uh\\\?@_t{s]MSbZ@+BW_a_YTWT>*\""
    /* D */ "L`ec[X]_R=,#FgypUK[mn]D,4Zwh=,;Xqt]=0Wvg8!'Aj{pR0Wvg8  8g}{b0Wvg8  8g~~g0Wvg8  8g~~g0Wvg8  8g}{b0Wvg8!'Aj{pR4Zwh=,<Xqs]=GgypUK[mn]D,L`ec[X]_R=,#"
    /* D */ "DU^c_UU_[G2%7KhyjLHbrjQ2#6_xd8+CcujF 3^wb6!+Hjw] 3^wb6 #:bzg 3^wb6 \"8`yg 3^wb6 \"8`yg 3^wb6 #:bzg 3^wb6!'Ahw]#6_xd9&1OmjF7KhyjL@K`fQ2DU^c_UQVVF2%"
    /* D */ "DUYWRORUH1# Ghvo[NYjfK0\";e|qN6A_qgG*5b|oI*-Mpw]45b|oI)'BfykE5b|oI)$7Xux\\5b|oI)$7Yux\\5b|oI)'BfykE5b|oI*.Npw\\4;e|qN6A_qgG*Givo[NYjfK/\"DUYWRORTH1# "
    /* D */ "H_faVOSYQ\?.#Cj}oO<CXhdL/7d}j@%&;^tiE6d}j\?$ *JpwY6d}j\?$ %Bl{a6d}j\?$ %Al|b6d}j\?$ %Al|b6d}j\?$ %Bl{a6d}j\?$ )IowY7d}j@%%8[riECk}oO<@VheL/H_faVORYTA.#"
    /* D */ ">PZXLGKMD2% 6RoiG6\?S`S8&)Ioh:#'@dnU3(Gog9! 2ZvkE(Gog9! +NruU(Gog9! 'Em{`(Gog9! 'Em{`(Gog9! +NruU(Gog9! 2ZvjE)Ioh:#'@dnT36RoiG7\?S`S8&>PZXLGKMC2% "
    /* D */ ">O]`VLLSWK4$1GhrX\?;KbiS5\"8doN,$0PooQ!7coM+ &Ahzb!7coM+ #6Zwg!7coM+ !-Org!7coM+ !,Mqg!7coM+ !0Rsg!7coM+ %:^vb\"8doN,#/MknQ1GirX>:KcjT5\?O]`VLKRXM5$"
    /* D */ "BV_`ZTUWL8)\"<YsvcML]fZ@),LpvX5.Can[:)IouU/!.OpnL)IouU/ 'EmvX)IouU/ %Blz^)IouU/ %Clz^)IouU/ 'EmvX)IouU/!-NonK,LpvX5-B`o[9<YsvcLK]i^B)BV_`ZTTXR\?,\""
    /* D */ "D[c^TPTUJ:,#>cwkN\?GXd_H.2[ue='*\?`seC1Zue<$!,MotV1Zue<$ $>fx_1Zue<$ !7bxa1Zue<$ !7bxa1Zue<$ #;ex_1Zue<$ *HltV2[ue=&&9[qeC>cwkN>ASeaH.D[c_TOQUP\?,\""
    /* D */ "@S[YOIKNF7(!;[rmP=CVd[@)/TumF**@cr^;.StmD&!/TtqO.StmD& *Kpy].StmD& (Gn|d.StmD& (Gn|d.StmD& *Kpy].StmD&!/TtqO/TumF))@cr^:;[rmQ=BVd[@)AS[YOIKNF7(!"
    /* D */ "4O[P63HD,&($0FOF2/@=/8@0$),*$$('-KX=        -Q`A        -Q`A        -Q`A        -Q`A        -Q`A        -Q`A$),*$$('-KX=0FOF2/@=/8@04O[P63HD,&($"
    /* D */ "6O[TLIFB8,# /K^M96:DNE0#$>Q;$!$1JWD*#<O9\"  #9XU6#<O9\"   /Q^B#<O9\"   +K`J#<O9\"   +L`J#<O9\"   0R^B#<O9\"  #9XU6$<O:#!$1JXD*.I[K97<FPH1#6MZTLKKF;.$ "
    /* D */ "5L\\YNJJG\?1$ ,Gc\\A8;EQL5$\"9[Q.\"$/H[L/!8[P-  #6V\\<!8[P-   ,M`G!8[P-   (HaL!8[P-   (HaL!8[P-   ,MaG!8[P-  #6X]=\"9[Q.\"%0I\\M/,Gd\\B9=HSL5$5M\\YOLMKA1$ "
    /* D */ ".M_^Z[_bU:)\"2[m[OQ_spY\?*2ZeD..EjyqU02Zb<#\"8`wv[22Zb<#!3Ukq[22Zb<#!0NeoZ22Zb<#!1Qiq[22Zb<#!4Zsv[22Zb<#\"8bzx\\22ZeD..EjyqU02[m[OQ_spY\?*.M_^Z[_bU:)\""
    /* D */ "3R`[X\\^O5&! 9agRJUijR7% 9^Y8)5QfdH+\"9]V0 $3QfW9'9]V0  'EfhN/9]V0  'Cgt]69]V0  'Cgs]69]V0  'EfeJ.9]V0 $3QeR3$9^Y8)5QfdF( 9agRJUjjR7% 3R`[X\\^O5&! "
    /* D */ "6Pa`UPPK;+\" 5YsiI::\?D>.#/Tqa6\"!'9KD..Sq`5! !/LR:.Sq`5!  ,FQ\?.Sq`5!  )\?K>.Sq`5!  )\?K>.Sq`5!  ,FQ\?.Sq`5! !/LR:/Tqa6\"!'9KD.5YsiI::\?D>.#6Pa`UPPK;+\" "
    /* D */ "4UeaYW[UA-# ;fzkQHVd`I0#;fy`9*6PgdG,;fx]3!$9]o[6;fx]3  0Upc:;fx]3  /Sod;;fx]3  /Sod;;fx]3  0Vpb:;fx]3!%9^oZ5;fy`9*6OgcF+;fzkQHUc_I0#4UeaYWZUA-# "
    /* D */ ".M_^ZXN;,#  2[lZNLMND.\" 2[dC-+6OVA,\"2Za;# (=RVC*2Za;# \"+D`V02Za;#  $<aZ22Za;#  $<aZ22Za;# \"+D`V02Za;# (=RVC*2[dC-+6OVA,\"2[lZNLMND.\" .M_^ZXN;,#  "
    /* D */ "3Uecba\\M:*\" :fug`bhi]B*!:dhI8;Jbn\\8#:ca9#$.HhjG):c`7\" #8^pW1:c`7\" !3Ytc8:c`7\" !3Ytc8:c`7\" #8_pW1:ca9#$.IiiG):dhI8;Kco[7#:fug`bjl]A)!3Uecbb_Q;*\" "
    /* D */ ".N`]XWUL:*\" 3]p]LKT]YC+!3]jJ/+4Kb\\<%3]iE' \"2UfL+3]iE'  *KhV/3]iE'  (Gh[13]iE'  (Gh[13]iE'  *KhV/3]iE' \"3UfL+3]jJ/+4Kb\\<%3]p^LLU^YC+!.N`]XWUL:*\" "
    /* D */ "0Qegggg`L3$ 5b|}uqx{lL, 5b|zdQ_vw`<%5b|y\\8\?exrU05b|y\\22\\y|b55b|y\\22\\y|b55b|y\\22\\y|b55b|y\\22\\y|b55b|y\\8\?exrU05b|zdQ_vw`<%5b|}uqx{lL, 0Qegggg`L3$ "
    /* D */ "1Refdb\\P=,# 6c{ugdknbG,!6czgF<Qkvb>%6cy`5$4UsqP-6cy`4 'Elx\\26cy`4 $\?i{a56cy`4 $\?i{a56cy`4 'Elx[26cy`5$4VsqO,6czgF=Qkvb=%6c{ugdknbG,!1Refdb\\O=,\" "
    /* D */ "6VffdbaS=+\" =h}xkelo_E,!=h}qSAPgp_>'=h}nG,2PnpT2=h}mF'&Aixa8=h}mF'$>gze;=h}mF'$>gze;=h}mF'&Aixa8=h}nG,2PnoS1=h}qSBPgp^='=h}xkemo_D+!6VffdbaT>,\" "
    /* D */ "E\\]WVVVPC2% Qj]JFHOX]P7%QeK.')-;SbP/QcF'   $9[_=QcF'    ,NcIQcF'    (HcOQcF'    )HcNQcF'    -ObHQcF'   %:\\^<QeK.')-;TbO/Qj]JFHNY]P6$E\\]XVVVQC1% "
    /* D */ "H`fdcb_VG4&!Uuvg``dihU9&UukH56\?SjnU3Utf9!!%4UqiCUtf9!  &BjqNUtf9!  \":fsSUtf9!  \":fsRUtf9!  &CkpMUtf9!!%5VrhBUukH55>SknT2Uuvh``djhU8%H`fdccaYH4% "
    /* D */ "3Q[VTTRJ:+\" 8[[HCELWVC+!8VI-&'/BZX;%7TF(  \"-J]J,7TF(   %<ZU37TF(   \"5X[77TF(   \"6XZ77TF(   %<[T27TF(  \"-J]I+8UI,%'.AYV9$8[ZFADKVUA*!3Q[UTTSJ:*\" "
    /* D */ "4Uffcba[K9)!;g}wh^`ijY=(;g}nK59OinU2;g}j>##4Tnb9;g}j># 'Che;;g}j># $>ee;;g}j># $>ee;;g}j># 'Che;;g}j>##4Tnb9;g}nK59OinT2;g}wh^`ijY=(4Uffcba[K9)!"
    /* D */ "5Vfffe`SA.# <hzphgjldK/\"<hrV\?;G^pfD(<hnI*\")\?apX2<hnH( !.Qpc8<hnH(  )Ing<<hnH(  )Ing;<hnH( !/Rpb8<hnI*\")@bpW1<hrV\?;F^peC(<hzphgkmeK/\"5VffffbVB/# "
    /* D */ "=WZLCCFJG;+\"9_dD226BRWD+2Z^7  \")=Y\\\?2Z^7    )GcR2Z^7    \":`Z2Z^7     6^[2Z^7     6][2Z^7    !9^Y2Z^7    &B`Q2Z_8! !$4QY\?9`fG3227FPB+=W\\NDCCCA9*\""
    /* D */ "=V^UJHLOI;+\"8[lU;5:GWYE,/TgK) #,C]\\=/TgK)  !-MdP/TgK)   &AdZ/TgK)   $=b]/TgK)   $=b]/TgK)   %AdZ/TgK)  !+IbO/TgK) \"(<VY=8[lU;47AOTC+=V_UJGIJF:+\""
    /* D */ ">TaaWOPTP@-#5UsrU\?ATecJ.*KpoI*&9[sfB*KpoI) (GnuU*KpoI) #<h{a*KpoI) !8e|e*KpoI) !8e|e*KpoI) \";gz`*KpoI) &CluU*KpoJ*$3TpgB6UssV>=MbcL/>TaaWNNRPB/#"
    /* D */ "9Xc\\XYYQ@-# @ksZKKU`_J/\"\?jlE,*2HbcE*\?jj\?$ \".OjZ4\?jj\?$  %Ahe=\?jj\?$  #=giA\?jj\?$  #=gi@\?jj\?$  &Bie<\?jj\?$ \"/PjY4\?jlE,*2HbbD)@ksZJKU`_I/\"9Xc\\XYZR@-# "
    /* D */ "4UaZVVTL<+\" ;elSGJS\\ZD+!;dc;(*3H`\\=&;d`5  \"0OdP-;d`5   %@c\\4;d`5   \"9aa8;d`5   \"9a`8;d`5   &Ad[4;d`5  \"0QeO-;dc;(*2Ia\\<%;elSGJS][C*!4UaZVWVM<+\" "
    /* D */ "9Ygfed^R@.# Ak}vjfloeL1\"Ak{hH=NgviG*Ak{a7$/Mow[4Ak{a6!#;ezg<Ak{a6!!5`zk@Ak{a6!!6azj@Ak{a6!#<fze;Ak{a6$/NpvY3Ak{hH<MgvhE)Ak}vjflpfL0\"9Ygfed`UB/# "
    /* E */ "/Na`[ZZZXR@*4]qcSMMMLG9(4]lP4++++)&\"4]kP4+++*($!4]qcRMMMJ@0$4]sj^ZZZVJ5%4]mW@99972)\"4]iJ+!      4]iJ*       4]lQ4,++++'\"4]qcSNNNNK>*/Na`[ZZZZWF,"
    /* E */ "0Rd`WRRRROA+6cziL>>>><4&6cya7#####\" 6cya7####\"! 6czhI;;;93*#6czoZPPPMC3%6cyiK===;5+#6cxa7$$$$#\"!6cx_4       6cya7######!6cziL>>>>>6'0Rd`WRRRRRD,"
    /* E */ ",HYVSSSSQH6&0R]J\?\?\?\?>8-#0PR4$$$$##! 0PQ1!!!!!   0RYC66665/'!0TdXNNNNLA.#0S]J\?>>><5)\"0QS5%%%%%#\" 0PQ1        0PR4$#####\" 0R]J>>>>>;1%,HYVRRRRRM=("
    /* E */ "-Kaca````ZC*1Zsl^ZYYYS\?)1ZnX;2111/)\"1ZlP-!      1ZnZ\?55540'!1Zsma]\\\\[N6$1Zsm`\\[[ZN5$1ZnY>4443/'!1ZlO-!      1ZnX<21110*#1Zsl^ZYYYUC+-Kaca````[G,"
    /* E */ "0P_[XXXXWO<(5_jTIIIIHC5&5]_;)))))($!5]\\4!       5^bC33332-%!5_m\\SSRRPC.\"5_kXNMMMK\?,\"5]`\?....-)$ 5]\\4        5]_;))))))&\"5_jTIIIIIH<)0P_[XXXXXVF,"
    /* E */ ";Ygd_[YYWM:)Dl~vaPLLJB4'Dl~pM1***($\"Dl~pM0))(&\" Dl~u`NJJF9)!Dl~xh\\YZVD-\"Dl~rV\?:<;3'!Dl~oH)\"#$#! Dl~nG(  !   Dl~pM1****($Dl~vaPLLLLD0;Ygd_[YYYYO5"
    /* E */ "9XgggggggbM0Ak~xnhgggcN0Ak}mN<:::80%Ak}hA*'&&%#!Ak}oTDBBA;,\"Ak~xnhhhgX9$Ak}vg_^^^Q5#Ak}kJ6444/'!Ak}g=%!!!!! Ak}mN<::::4)Ak~xnhggggY99XggggggggX9"
    /* E */ "2Tfgggggf`J-9f}}ysppohO.9g}{kTJJIF8'9g}ycD6541*\"9g}{mYOOMD2$9g}}ysppn_\?'9g}|thccaT:%9g}ycE8772)\"9g}x_;+***'\"9g}{kUJJJI>+9g}}yspppo[53UfggggggfU3"
    /* E */ "1Qdgggggf]E+7d||vommkbI,7e|wbLDDC>2%7e|tW8--,*%!7e}wcMDDC<-#7e}{tkhhfV9%7e}znb^^\\N5$7e|tY=443/&!7e|rR1&&%%#!7e|vaJBBB@6'7e}|unllkiU22SfggggggeS1"
    /* E */ "%8Rcggggg^C)*Jktlgggg^C),OofF88885,#,Om]4!      ,OofF88885,#,Opo^UUUTK8&,OohODDDB9-#,Om_8'&&%\"! ,Om]4!      ,Om]4!      ,OofF88885,#)C\\_TOOOOI7&"
    /* E */ "+G]]XWWWWP<'.Tl^LHHHHC4%.TfL/(((('$!.TfI*####\"! .TjW@;;;;5*\".TnfXUUUTJ4#.Tl]ICCCC<-\".TgL/''''&# .TeG(       .TgL0(((('%!.Tl_MHGGGD6&+G]^YWWWWR\?("
    /* E */ "-LbggggggbL-1Zx~~~~~~xZ11Zx~xmgggbL-1Zx~pSDCCA6'1Zx~s\\POOL=)1Zx~{urqmbI,1Zx~{urqeP;(1Zx~s\\PNE5*#1Zx~pSDC@;1%1Zx~xmgggbL-1Zx~~~~~~xZ1-LbggggggbL-"
    /* E */ ",Kagggggg`G+1Yw|wqnnngL,1YvwgQGFFC5&1Yvt]\?100.(\"1YvwgSJIIC2$1Yw|vokkj_A'1Yw{re_^^U<&1Yvv`C5541)\"1YvtZ9)(('%\"1YvwgQGFFD7'1Yw|wqnnnhO.-KbggggggbK-"
    /* E */ "5O^a]YYYZ]R60Hbk[MJJP]Z;$2Q_E.**0\?C2 +L]D+'*-.+& +MdVECHF3$  +MhcXWYQ8%  +McTCAB<-#  +L\\C*&'&#!! +L[\?%  \"(-($2Q_E.**/\?F50Hbk[MJJP][<5O^a]YYYZ^R6"
    /* E */ "7PabXPNNOTN6/LorT>99=MT<%@jmF(!!%7D5$\?jmE& #(.0)$\?jpN517<3&!$\?jt]KHNO;& $\?jsXDAGH6$ $\?joJ.)/3+$\"$\?jmE& \"$(/-%@jmF(!!\"/A;/LorT>999DO>7PabXPNNNPK6"
    /* E */ "0GY`[QNNOTP8)<[m]B99;JS= -PhQ.!#'5\?2 ,OgR.!'24.& ,Oj[@6\?K@*! ,OleRKS[I,  ,Oj\\B9BNC+  ,OhR/#*75'  ,OgQ- \"&('$ -PhR.\"\"\"+6/(;[m]C::;FN;/FY`[ROOOTP9"
    /* E */ "4N_^UQPPQRG1-JheJ=<<\?HH4#<`[6$#$'05,\":_Z5\"\")0/(#\":acG89BH;' \":blZPQXWB) \":aeL\?@HL=( \":_[7&&.50% \":_Y3! \"%)+'#<`Z6#\"\"$0\?6-JidJ=<<=KVA4N_^UQPPQVS;"
    /* E */ ".DX\\SLKKKPL5';[dK9778DK8 .P[;#!#%/6- -P[;$\"(11)# -PaJ87\?H=(  -PfXIIOTC*  -PaI65<F<(  -P[;#!'/.$  -P[:\" !#%&# .P[;#!!\"*4.(;[dK9778CK9.EX\\SLKKKQN7"
    /* E */ "\?Uafd^YXXYVC8Ohzu_MIJRZJ&9]wpL0)*3A;!3ZwoJ-%%&*(!3ZwtYE>8.%!!3ZwwfXRH6'!!3Zwt[F@9.$ !3ZwpL.&%#\"!!3ZwnH(  $,,&9]wpL0))2C\?8Ohzu_NIIQ[L\?Uafd^YXXZYE"
    /* E */ ":Qaf]OGGHMP\?3Rq|hE556\?J\?(Hn{b6 !\"(0-(Hn{b5 %.-&\"(Hn|gB1;I\?) (Hn|mREP[J+ (Hn|iG8BQD* (Hn{c8#+73& (Hn{b5 \"%%$#(Hn{b6   %023Rq|hE555<MI:Qaf]OGGGLSH"
    /* E */ "\?Ubfd\\USUWO85Qn|t[E@COR<'Ag|pK-&+6<1%\?g|pJ+*43+%%\?g|sWAEP@( %\?g|weV[aI* %\?g|tZDITD) %\?g|pL--95'\"%\?g|oI)\"&(++'Ag|pK-$$*9;5Qn|t[F@@EQJ\?Ubfd\\USSUUE"
    /* E */ "=RafaVPOOSTB0Km}nN<::CRG#<h}g<$#'0<8\";g}h=$)79/'\";g}nN;BQH, \";g}s]PU^N. \";g}mL9@OG, \";g}g<#(55' \";g}g;\"\"%'))#<h}g<$!!(8;0Km}nN<::AQM=RafaVPOORUG"
    /* E */ "+DW[[[[[[WD+)=LOOOOOOL=)\"'+,,,,,,+'\"  \"(+,,+(\"    *@MOOM@*    ,HY[[XG,    %078870%                          \"'+,,,,,,+'\")=LOOOOOOL=)+DW[[[[[[WD+"
    /* E */ "/Oce`YVVVSD+4_zyhPFEED9(4_zw[8('''%\"4_zwY4#\"\"\"! 4_zxaC6654-$4_zzkYPPOL>*4_zzhRHHGE9(4_zw];,++*'\"4_zvY2!     4_zw[8('''%\"4_zyhPFEED9(/Oce`YVVVTD+"
    /* E */ "-MbgfffffaK-2[yzphfffbK-2[xrU\?:::80%2[xoL2,,,*%!2[yu`PLLLC0\"2[yzpigggX9$2[yvdWTTSI2#2[xoN4...+%!2[xmF)\"\"\"\"! 2[xrU\?:::80%2[yzphfffbL.-MbgfffffbL-"
    /* E */ ";X^SNNNNNK=+DigH9999970&Dh_5\"!!!!!! Dh^4!       DieD43333/'!DjmVKKKKJA/#DihJ<<<<;6*\"Dh`8%$$$$#\" Dh^4!       Dh_5\"!!!!!!!DigH9999994*;X^TNNNNNNF2"
    /* E */ ";VZVUUUUTH2#D`VECCCCB;,\"DZB)&&&&&$\" DY@%\"\"\"\"\"\"  D^N:888870& Dc_SQQQQOB+ D`VEDDDDB8( DZD+(((((%\" DY>$        DZB)&&&&&&%\"D`VECCCCCC=.;V[VUUUUUUK5"
    /* E */ "<X_YXXXXXWJ0EgcOHHHHHH>,EcS3)))))(&\"EbO,        EdX;22222/(\"EhhWRRRRQI6%EgfTNNNNNF4$EcV8.....,&!EbO,        EcS3))))))'#EgcOHHHHHHA0<X_YXXXXXXN6"
    /* E */ "B]eb`````ZD*Mqwg[XXXXS@)MqpO61111/)#MqoI,%%%%$\" MqsYE@@@@:,\"Mqxk`^^^^S9%MqvbSOOOOH4$MqpM3----+&!MqnF'       MqpP611111.(Mqwg[XXXXXP;B]eb``````W>"
    /* E */ "@\\gffffffdR4JpzphffffdS4JprW@::::92'JpoK-%%%%$\"!JptZD\?\?\?\?:-#Jpzpigggg\\\?'Jpylb````V<&JpqT;55552)\"JpoI*\"\"\"\"\"!!JprW@:::::6+Jpzphfffff[\?@\\gfffffff[\?"
    /* E */ "1SefeeeedZA(7dzrgccccY@(7du^A66662*#7dsU0\"\"\"\"!  7dv`E;;;:3' 7dzsieeecP1!7dyqe```^M0!7du]@5554.% 7dsT.       7du^A666660%7dzrhccccbP01SefeeeeedQ1"
    /* E */ ",BY[K\?>>BJA+&>ehG2//6HG.!6`d=# !&49*!6`d=#!&))(#!6`fD-,68*  !6`jN;<FD.! !6`iK78CC.! !6`e@)(27+\"\"!6`d=#!$'(+*!6`d=#  !+;6'>ehG2//0=K<,BY[K\?>>\?FH6"
    /* E */ ",@V]RFBCFK@*&9]jQ8227DB, /VfG( !$/4( /VfG)!&+)&\" /VhP60;\?-   /VkZFBON2   /VjT=9GI1   /VfJ,&07*!! /VfG( #&&)) /VfG(!!!+:5&9]kR:334AN\?,@V]SGDDEMN:"
    /* E */ "=WdcYPNNQTH/9^xsXA;;@LJ20WvpJ+#$(27+/VvoI)\"+2.(#/VvsU<8FN9$ /VvvbQO\\^@% /VvsXB>LR<$ /VvpK,&08/$\"/VvoI) #%',,0WvpJ+\"\"$.\?<9^xsXA;;=IWH=WdcYQNNOTT@"
    /* E */ "7M_e]RMMNRJ0-HmzeF88:HN4\";hy]3!\"#1<.\";hy\\3!&,,*$\";hzb@1;C3# \";h{kRHRT:$ \";hzfI=HN8# \";hy^7'/8/$#\";hy\\2 #&&,.\";hy]3!!!)=@-HmzeF888BUM7M_e]RMMMQUF"
    /* E */ "9Xd]WUUUUO>+Akv`KDDDD@5'AkrP0&&&&&$!AkqM+!!!!   AktW;2222-%!AkxeTOOOMB.\"AkwbPJJJH>-\"AksS6---,)$!AkqM+       AkrP0&&&&&%\"Akv`KDDDDD=-9Xd]XUUUUUK3"
    /* F */ "+I^]XWWWWR\?)/Vm^LHHHHE7'/VgK/))))(%!/VgK.''''%\" /Vl]JFFEC;-#/VogZWWWTH2$/VjV@;;;:3)!/VfG)\"\"\"\"!  /VfF'       /VfG(       /VfG)!      +IU>'!      "
    /* F */ "'@[a[YYYYP:&*LmjUKKKKE4%*Lj]:****($!*Lj[4$###\"! *LleI<<<:2&!*Lno_WVVSD-!*LlhQFEEC8)!*Lj\\8((('%\" *LiY2!      *LiY2       *LiY2       '@WK-       "
    /* F */ "1Qdc\\WWWWUF-6bzqYIGGGF;)6bzjD,((((%\"6bzjC*&&%$\"!6bzpUC@@\?8-#6bztbVUUQE3%6bzoSA>\?<4)\"6bziB)$%%#! 6bzh\?%      6bzh\?%      6bzh\?%      1QcV7#      "
    /* F */ "0Pdgd^ZZZWF,4`{~t^PNMJ<)4`{~mI1-,*&\"4`{~mF,(('$!4`{~sXGCC@5'4`{~weZXXR\?)4`{~qVECB=1%4`{~lE+''%\"!4`{~kA%!    4`{~kA%     4`{~kA%     0PdgX8$     "
    /* F */ "/NcggggggcN/4_z}yroookT14`z{kTIHHF:(4`zzdC3220*#4`z|mVKJJE6&4`z}xpllk`F*4`z}tf`_^U>(4`zzeE6551*#4`zy^5\"!!   4`zy^4!     4`zy^4!     /PdcN/!     "
    /* F */ ".GZa^XWWXWI/*\?Zj_LGGIKC.\"+G`M0(()-,% &C^L-%'(&#! &CaYC=CB2$  &CddTQVQ9%  &CaYC>@<.#  &C^L.%&%#   &C]I)      \"*F_M.#!    (:Ui^C/%!   *\?T_[K5'\"   "
    /* F */ "BYdgd^YXX[\\I<Zt~v_MIJUbR+In~pM0*,6F@&Cm~pM1-0-,*&Cm~v_NMI6%!&Cm~xh\\[S:'!&Cm~sV>=>0# &Cm~oI)$(%  &Cm~oI) !!  +In~pM.\"    <Zt~v]\?)!   BYdgd[E,!   "
    /* F */ "1FW_[QNNNSR;)9Sh^D:::FQ\?!(DaS0\"$(4<2 &B`S/!'8C6' &Bb]B7\?TZ<$ &BdfUMSdd@$ &Bb]C9@UZ<$ &B`S0\"'8@1# &B`R. !&($! 'CaS0!!    &4Qi_B/%!   ,\?T_[M:)!   "
    /* F */ "/EX[OGFFFLN;(<^cF5334\?K< 0U[8! !\"*3. 0U[8\" #*-)# 0U`D205>;)  0VfRCCGND,  0VbH65:D\?*  0U\\:$#&/0&  0U[7! !$$\"  0U[8!      (=^cF0'!    /EX[O\?-\"    "
    /* F */ "7Q`_WSSSTXV\?0NjgMA@@AO[F%>a\\8&$%(6D9#<`[6#\"'040)#<bcF87\?KB+!#<clZQPX_L, #<bgPEDMWH, #<a];*)1=8( #<`Z4! #''\" %>a\\7$!     0NkgK5'!    7Q`_SA,\"    "
    /* F */ "0H]`ULJJKQP9(BgmO9667FQ= 6ah@% !%1<2 6ah@%!&04-% 6akL74;GB+  6aoZJHOYL.  6amQ=:BOE,  6ahC(%+63&  6ag@$ \"%$!  6ag@$      (BglM4(!    0H]`SB/#    "
    /* F */ "6LYafcZVVVN8/\?Qk{pSDDFD5#';azh<')+-) \"6_zh:$*.(\" \"6_zmJ;A\?,  \"6_zs]SXN1! \"6_zoRFLF/! \"6_zh=*..&  \"6_zg8 !\"! #';azh;#!   /\?Rk{pN1$   6LYafcR9&   "
    /* F */ "6Pag`UMLLNM=0Qr}nO;88=D;(Gn}i\?%!!$)((Gn}i>$\"()%!(Gn}mK56A\?.\"(Gn~rZKMWP5#(Gn}oQ>@LJ3#(Gn}jA)(03*!(Gn}i>$ \"#\" (Gn}i\?$     0Qr}mL4)\"   6Pag_QB1$   "
    /* F */ "8O`fbXQOORSA.Hk|rU@;<COE\"8c|mF)$'/96!7c|mE(&27.'!7c|qR;=LH. !7c|u_PR]R1 !7c|rU@BQL/ !7c|mG*)78) !7c|mE'!%&\" \"8c|mF(!    .Hj|rT9)\"   8N_fbWF0#   "
    /* F */ "+DW[[[[[[WD+)=LOOOOOOL=)\"'+,,,,,,+'\"  \"(+,,+(\"    *@MOOM@*    ,HY[[XG,    %078870%                          \"'+,)#      )=LOD-!     +DW[M0!     "
    /* F */ "-CW\\UNLLMRN6':YdM:889EM9 ,N[<$!#&08. ,M[=%\"(25,$ ,NaM:8@ME,  ,Nf[LJQ[M.  ,N`K85=JC+  ,M[<#!&00%  ,MZ;# !##!  ,NZ<#      ':YcK3'!    -DW\\R@-\"    "
    /* F */ ",I`ffffff`I,0Xvzqhfff`J,0XwtXA:::8/$0XwqO2)))'$!0Xwv`LFFF>.\"0XwzqheeeW:%0XwxhZWWVL5$0XwrS8110-'!0XwoJ)      0XwoI)      0XwoI)      ,Ja[\?'      "
    /* F */ "+FXVRRRRRM;(/P\\J\?\?\?\?>:0$/OR5$$$$$#\" /OQ3\"!!!!!! /P[F::::70(\"/RcYPOOOJ>.#/P[F97775.'\"/NQ3!       /NQ2!       /NQ2!       /NQ2!       +CE-        "
    /* F */ "4Uc\\VTTTTTH/;gt^ICCCCB:*;gpO/&&&&&$\";gpL*       ;grU91110/*$;gvdSMMMMJ<*;guaOJJJIF:);gqR5----,(#;gpL*       ;gpL*       ;gpL*       4U\\A(       "
    /* F */ ",HYUQQQQQM=)0S_I<<<<<:1%0RU4#\"\"\"\"\"! 0RT3        0RX:*))))'$!0TaOCCCCA;/$0TcTJJJJH@2%0SZ@21110-'\"0RT3!       0RT3        0RT3        ,EG.        "
    /* F */ "1R`[XXXXXVG-6alVIHHHHG<*6`c>*))))(&\"6`a8!       6ad\?+****)&\"6amVIHHHHE9'6bp_UUUUTQ@)6agI988886.$6`a9#!!!!!! 6`a8!       6`a8!       1PP2!       "
    /* F */ "6WgfeeeeeeU5=i|ujeeeeeU5=izfH:99993'=iy_9&$$$$#!=izgK=<<<:2&=i|uicccc_K/=i|sf````\\I.=izeG87776/%=ix^6#!!!!! =ix]5\"      =ix]5\"      6WcN0!      "
    /* F */ "4UfgffffffU4;g}wlgffffU4;g{iJ:99993';g{b8\"!!!!! ;g{e>+***)&\";g|oWKJJJI<);g}wlggggdO/;g|r_UTTTRC+;g{fB0///.*#;g{b7!      ;g{b7!      4UdR1!      "
    /* F */ ")BX\\[[[[[S=',J\\UNNNNNH8&,FL7,,,,,*&!,EG.        ,EG/\"\"\"\"!!  ,GSD;;;;:3)\",Lb`[[[[XK3$,J[SLLLLJ@/#,FK6*****'$!,EG.        ,EG.        );=*        "
    /* F */ ")D[]XWWWWP<',Ph\\JFFFFB4%,PcI.(((('$!,PaD&       ,PcJ/***)($!,Pi\\KGGGF\?1$,PkcVSSRQI6%,PeR<77773*\",PaE(\"\"\"\"!! ,PaD&       ,PaD'       )DQ<&       "
    /* F */ ")C^gggggg^C),PotpppppfI*,OfZLJJJJE5&,N^C,)))))$\",N[=$       ,NbM:8884+$ ,Omnhggg\\A*!,PotppppdF+\",OfZLJJJD4&!,N^C,)))(%! ,N[=$       )CM6#       "
    /* F */ "+G`feeeee^F+/Utvjcccc]E*/UsiH88885-$/Urb8\"!!!!! /Urd;'&&%%#!/UsmQCCCB>1$/Utvkeeed[B)/UtsaYXXXQ<'/UsgD2222/)\"/Urb8\"!!!!  /Urb7!      +G^R2!      "
    /* F */ ".DXb\\OIIIOL7';]sdD656AJ9 /Tp]4!!!+60 .Tp]3!\"&**% .Tp`;*-77)! .TqhK>DOG-  .TqiNAGRJ.  .Tpa=-1=<*  .Tp]3 \"'(#  .Tp]4!     &:\\sdA+$    +BXb\\J5&!   "
    /* F */ "):O]VGBBCKL6%2Qi[<112\?K9 (HeS.   *6/ (HeS. !$(($ (HfV2%(03(  (Hg^A7:DB-  (HhaG=AKF.  (HfY8,.8:+  (HeS. !&)$  (HeS.  !!  $2PiZ9(\"    (:O\\TA1%    "
    /* F */ "8Rcd[NHHJSVA4XuybB559M]I-QsxZ2!!$5F;-PsxZ1 \"'+.*-Psx[4#,70$!-PsybD8CL9$ -PszhPEOT<% -Psy`\?1;E5$ -PsxZ1 &.)\" -QsxZ2!!\"\"  4XuybB/&!   8Rcd[L=,\"   "
    /* F */ "5HVae]QLLQR@+8Qp{eE77BRG &Cly^4  +>< &Bly^3!#).+ &Blz_6%08.# &Bl{fG=LS<% &Bl{kTM\\`B& &BlzcB7FM:% &Bly^3\"+1)! &Cly^3 !\"! $0Op{e@)#   (9Qae]H3%   "
    /* F */ "1G[ebVNLLRTA)\?czqS<78EVH 3\\ymE'!!-A> 3\\ymD&!$+0- 3\\ymE(&37+\" 3\\yqS<>LH.  3\\yu_NP[O0  3\\yqQ:;IE-  3\\ymE'$/2'  3\\ymD'!#$\" '=czqQ5(\"   -DZeaSB0$   "
    /* F */ "1Reea]\\\\\\[K.7d|wfUQQQPC,7d|rQ5----*#7d|pJ)      7d|rS70110+$7d|xeVRRRPA+7d|xhZVWWTC+7d|sW=7775.$7d|pK+\"\"\"\"! 7d|pJ)      7d|pK*      1Re\\@(      "
    /* G */ "&6N[YWWWP@+!6QfaPHHKOG1$Fb_G0()-78-$L_I-#  \"%'$!LY;# \"#%%%$\"KX:\"!&09>>9.KX:\"!(8KW_ZALZ<#!$.>QfjLK`J/#!\",CahKEa`H1))2Kc`D5Oc`QHHN[_M5%4JXYXWWTH4&"
    /* G */ "!&2CPUUTPC1%(9ILGCCEKK>,6MO<,&&)2;8+AVD*\"  !&)($DV<# \"&*--*%DU;#!'4@FID2DV<#!'5DNYY\?DW>$ \"(/7KXB@UE-#  \"*CUA2HOA/'&*6MX\?%3HPJDCGOUL5 $2DRUUUSF3&"
    /* G */ "\"*<OWTOQURB.+@TYOC>@L[V;=X\\E/&$%0EK9KfW4\"   $-1+OfQ.  !!!##\"NbK+ !%,364+NbK+ !(9KWVAOfQ. !%1CZdMLfW4\" !#0NbM>Y\\F0&#$3SeM,AU[QC<>MbbE\"*=QYSNPWYI2"
    /* G */ "\"'4GV\\]\\ZP\?-(;Ta`XSRUYR;3SdXC4..2<B6A`\\=(\"  !%('LcO.! %-220*QdI* \"/GVYT\?QdI* \"0HXchOLdP.!!&.7NdR@`]=(!  &CaQ2ReXA3..5OcN&9Sa_WSRU^[A!&4FV\\]\\XO>-"
    /* G */ " $2ERUTTSL<*#4N[TICDKQI1,J^O6*&',57,8ZY8#    \"$#A^O,  !$&&%#F^I) !(7@B=/F^I) !-DT][AA^O-  '2>TbH8ZZ9$  !'C\\H,K_O6*&&.I^G#4N[THCCIXY> $2EQTSSRN@-"
    /* G */ "%*2G\\_ZYZ[VA3DTdm_OKLWaNGbokY>.*+8KBRrv];'!  %-+UuuT/ !\"\"#\"\"UuuT/!&2:<:0UuuT/\".FZebIUuuU/!+A]rsUUuw];'#1OkqUMjqiU<-5PkpT9JUai]ORcqmP&+3FZ_Z[_aXA"
    /* G */ "!&9Xgd^[[\\aS&8Ur~r[OOUga*Ikxr[:,,3IN3Utu[:&  #,/IgxrO,      _x}rO,#,5882_x}rO,'=VdgUIgxrO,&8Ur~g3Utu[:'&\?i~g*Ikxr[:,@i~g&8Ur~r[O[r~g!&9Xgd^[^dgU"
    /* G */ " !';V]XWY`eU!);Wf[KGOcra';XgW;,(0CSI-OnhA&! #).,9]xg8!'-000,Kjzg8$4GPTVIKjzg8$4GUfsa9]wg8!'-=]wg-OnhA'! 0Wvg';XgW;,(6Zwg!(;Wf[KGPgyg !';V]XWZ`eU"
    /* G */ "$0CU\\WTVXP\?.4Pdk_JAFT_[GNmtcE,%)9RcTa{uW3\"!\"+C\\Tg~uT.\"&(-=OIg~uT.#.9BJPFg~uT.\",D\\jmZg~uT. %;^w~ga{uW3\"!0Vu~gNmudE,%2Vt{d4RkrbJAJapjQ$4N``XTW\\XG3"
    /* G */ "\"(3FXZVUUSM<+\?UcaRFCCHOE\?\\nfL3(&&,87QprW6%\"\"#%)'WumH*$-7::80Wuf=$(<MV^]HWuf=$&4@OjrVWumH*\"%(=etWQprW6$!\"9dtW\?\\ngL3((=etW+\?UcaRFESnuW\"(3FXZVVZa`J"
    /* G */ "!&3EV^_^^ZK6'<UimcXTV\\[G5Xrt`C2/09C<HlzhD*! !#'(Wvx\\4\"%-232-^zuU/!.GW\\ZH^zuU/!.G^nt[Wvx\\4\"%/Ddu^HlzhD*!#8_u^5Ysu`D22Ffv^'>YkodXWbpnS!(6HY`_^a^N8"
    /* G */ "!&6K[dggd\\I1';Xmutpnon_=6XrwiVJGKSP9HlyiJ2)(+/1*StuW2#&/454.XvpL*#4O]^ZGXvpK*#8ZowtXStuV2#-C]tx\\HlyiH1+4Ppx\\6XsvgSGJ^ux[';YntrnnsvmP '7K[dffc[M7"
    /* G */ " &4HYcffcYE.&9VlroihiiY93UqvdM@=AKJ5DjyhF-$#%*,'PrtU1\"%+..-(UupL*\"1HSSN=UupL*#9YlrmQPruV1$0HauvWDixgE-(2NpvW3UrucK>AWsvV&9WmsniiotiK!&5K\\cfebYH3"
    /* G */ " !&3FSWWO;+#\"(7GKHGGFB6')<IG9+((,64'2ST9'!  \"&'#5[X1  !%)*'#5[X1  #-<C;)5[X1  #-BVO05[X1  !%6TT25]^<'!  .MP13ZhU<,((6ST2,Hai\\LGGQe\\4$/DZ^XWWZ_P0"
    /* G */ " #-@OUVVSH6&\"/I[[QLNUWG-)E`Z@0,-5>;*2WbF)!  \"%'#:^Z6\" #&((&\">_T/ !,=EE=,\?_S/ \"2JYbY::^Y4!!)6F^b@3X`A'!!#1T`@*H`W=-()9Za\?#2L]ZNGHSaW7 $0DSWVUUN<)"
    /* G */ "$0H_gd^[\\aW90Kfx~r[OUgfA=cxxoY:,4JR9AjxiN6& #,0(AfgM2#      AbV5$!\")383(AbV5$!$7RaW9AfgM2##2MgfAAjxiN6(.EbdA=cxxoY>B_shA0Kfx~r^au~kA$0H_gd^_dgX9"
    /* G */ "!&9Xggggg^C)&8Ur~~~~~rO,*Ikxriggg^C)3Utu[@9=B\?2$IgxrO,&8II8&_x}rO29UkkU9_x}rO:Plz{rXIgxrO8Igx~~g3Utu[CHaw~~g*Ikxriir{}x_&8Ur~~~~~xgI!&9Xggggg_I0"
    /* G */ "$1H_gggg_H1$.Hfvtpprq_@(CbslWKKQ\\Z@(SqoS6**1=A3$Xsc<$!$)//)\"Xs_4 #0\?EC<0Xs_4 '@^lldKXsc<$'>^rzvXSqoS6-9KatvXCarlWLNTbqrU-Dattppqpi]E\"+A\\gggg_K9-"
    /* G */ " $.<O^eeaWB+\"2NcnssrpmX6(EixqbUPQVN40Ttu\\B2,-10'<`xnH+&-230)Ik|k@%/J[]T=Lp}kA&2WqwnMBh|mE'+EdwsQ2WvtV91<XtsQ(Dhwn^TWfxrO\"0LgrrqqrreE #/CS\\`^XRF4"
    /* G */ " $0DU_ba\\P=)$3OgrqmkkiU4-LkuiVIGMVN3;bxlL2)(,21(Ely`7#$*--,&LqwY1\"0FPPI7LqwY1#8YlqhHGmy_6#0KewrO=eyjH.*7UsrO2TpueNBG^uqN';XmsojjqtfE!(8L\\cddaYG1"
    /* G */ " %1<BBBFJL@-$5II;325>PS90KT=(! !';I7>[P/!   !)3,I_G(   !!#&#O^A&  !(043,O^A&  #.=JPAI_H)  \")2EZN\?\\R1!  !#8WO0MV\?)\"!!$;XO$6IJ>656;JUD %1=EGFHJH>/"
    /* G */ " $/\?GHHJML\?+#1HOD969FYV8+GXF-#!#-GR:8YX6\"   \"0:/C`R.     #&$IbM+  !$(*(%IbM+  \",8BB4CaR.  \"+:OZD9ZX6\" !#,G^J,J[G-\" !)E^J$5MSE846>PXA %3CJHFHKK@."
    /* G */ "',9R^ZYZR=+\">N\\idQJMRQ>(YppbG1*+:LC*e}nK.#  '21%g|g<#    \"\"!gz`6! $-5882gz`6! (\?UafUg|g<# &7Pk{ge}nK.#!%;azgYppbG1*+=_r`>N\\idQJMRVUG',9R^[YZR\?1+"
    /* G */ "!%5MZWTSTM<-&8Tg_LABMZ[F9VjbF.%&1I^ROonN/# !#1EDYwnE'    #+,YwnE' !\"$$$#YwnE' %0<@=3YwnE' ';RbcMOonN/##.DbqX8VjbF.%':]oV&8Tg_LABQedH!%5MZWTTYXG0"
    /* G */ "%/\?SYRNPTO;'4QefVA9=M^S3JmsZ9&!$1MT7]yoI*   $6A0e}nF'   !(-&g~nF' !#&()&g~nF' #.<CE<e}nF' %6ShmZ]yoI* \"0Rs~gJmsZ9&!+Lq}f4QefVA9@XmlU%/\?SYRNQXWE4"
    /* G */ "!(8IQLEDFGA2)@[dU\?43;NZI:]rd\?'!!&<XPOqvY1   !,@@`{rP,    #)*f}pJ) !&.34/f}pJ) \"-AU^O`{sP, \")@cwcOqvY1  \"6`yf:^se\?&!\"8ayb)@\\eU>36H`hQ!)8IPKEFKKB3"
    /* G */ "!'6ITUPOOOF3'=Zg]J=;DT\\G6ZriG,##)\?VKImx^5\"  !,\?<XwuV/  !\"%**_ztR- \")144/_ztR- $1FUYJXvuV/ \",Ees]Imx^5\"!$:cyb6ZriF+#$;dxa'=Zg\\H==NekS!'6ITTPPRRI6"
    /* G */ " !&5P`^[TB/$ %7Qlo[OOOF0 *HekY:,2DJ4$3SfR6& #,0(0KffD&      =cxkD&\")383(=cxkD&$7RaW90KffD&#2MgfA$3SfR6'%5VbA *HekY:,7VbA %7Qlo[OUgfA !&5P`^[\\aW9"
    /* G */ " #.@QVSNC3% $2JYVI@\?>6)!,Kb\\A,%%*,(\"5^lR1\"  !##\"8bhH+!\"\"\"#\"!8`bA($/7::4'8`bA((;NY`S28bhH+$1D]pb76`mS1\"#3Toc8.Nf]A,%4Vpa7$3L\\XJAKajS0 #/DUWTWYN6%"
    /* G */ " \"+=P[^]WG0#!*C\\d^WUWQ:&$9ZdQ<106:2%+KfX7%! \"%$!1XhL+\"'/33.%5_hE($6NY[L/5_hE($6Obo`71XhL+\"'2Jib8+KfX7%!%\?eb8$:ZdP:04Mj`6!*C\\c\\VXcfO/ \"+>Q\\^]ZK5%"
    /* G */ " \",\?RXWY[S<' *B]bUILY^M1 2VeQ6*-9EA/(Aa\\:%!\"&))$6ZmW0!%,00,%<esV/\"/CNRI27]oU/\"/CR`]<-KeU0!%,8T^>$;][9%!\"/Q]> 2VdP6*-A]_< *B\\bUILYcS4 \",\?RXWYYO9'"
    /* G */ " !):KTVUQD/\" (@X[OGFJG4$#8Y`G0((,/*\"*JeU1!   !! /VgI) !#%$#!2[fC&!)8\?>5&2[fC&!/HZaP//VfH)!)7Oi\\3*JeT1!!$<b\\3$9[aF0(*Be\\2!*BY[OGHWdQ. \"*;LTVVUL9&"
    /* G */ "\"'7Q_]ZXK5'\")=TikYOMG;.$.RhdR9,,/3.$0XhO5&  #'&\"0XdB'!!\"\"\"! 0XdA&\")5<:1$0XdA&$3M_`L-0XdB($.D\\lX00XhN4'$,GfX0.RgaO8,/FdV/)=TghXOPYcO.\"'7Q_]ZZYQ\?)"
    /* G */ "\")7M\\[VTM;+\"(=VjjWFB@:0%0Tpr]>*%&*)#4^yoL.\" !!!!4_zkB&!     4_zj@&%)*)'\"4_zj@+6DIH<)4_zkB.>VilV14^ynK01Knz_40TpqY9,Cjx]3(=VifRGVmnS/\")7M[YVZ^S>)"
    /* G */ " #/@Taed^H.!!.KeqohhhU5#&\?dvlS\?\?F@.\"/TqnS5%$(($!6`ua<% !!!! :euY3(39:92':euY55SdffU46`vdB9Pdrzf:/TrrW92@`wf:&\?dvjM:A`ve:!.KhrldfqrW2 #0F[dddcU:&"
    /* G */ " $1EV`b`\\K1\"\"1Ognh_\\aX9#(FitbF64=B2#1YvlI,\" $(%!5axb8$&)))&\"5bw_3)<GIH<)5bw_3.MbjlW15axb8+=Tmyb51YvlI-(;bxb5(FitbG6Bexa5\"1Ognh_bopV0 $1DV`ba^R<("
    /* G */ " \"*<O]cc]M5$!*C_mkebd]C($9^tkQ=9@G;(*JotW4$\"%*)#0WvnH)$'''&\"3^ykA+5BFE:)3^ykA/E^ijV10WvnH0<Sjva5*JotW6+9Zsa5#9^tkP<B_t`5!)B_mkefooU0 \"*<P^cc^Q;'"
    /* G */ "\"*8GOPOPPG5&)@SQE=:\?OZM0:VV>*#\"%4KM4M`J+!   $06,V`\?%     \"$\"V\\:# !&-232,V\\:# #.\?IPTEU`@% \"*5>N`SK`L-! \"$(>\\T8VYA+$!#,E]P)\?SRF=:<ERT@\")7FOPOPNF9+"
    /* G */ "!(7ITVWWSE2%)>TYPIGMW[L17V^G2)(,:OO6F_O/\"  !&27,P^\?%    !#$\"U]9\" \")2675.U]9\" $5KUXZIP^@% #/@GRcVE_P1\"!#'*<[U6U^J4*(*1F]R(<T[SJGJPXUA!'7IUWWVSI9*"
    /* G */ "#.E]d]XZ\\VB,)Ccvp[KO`fU8.SrsY;,0FZV>4Zsf\?&!#/AE7DcoY2   #)+'SmnU0!#'(((&MimU0#0AGGG=9[mY2%7P`gjV0Vsf\?)+;TkqY.SrsY;,3PjkQ)Ccvp[KPdpdE#.E]d]XZ`_M2"
    /* G */ ").:NYXY]R:*%@RYZTKN_gXC2RokO7,/C\\hX<Vre@(!\"+@UM7TfQ1\"  !(1/(R\\@(!\"&((('%S\\@(!*=GGGD7TfQ1\".IX[cdMVre@('2:F_lURokP7,(+=]iQ@RYZTKGIR^XA).:NYXWWSI9+"
    /* G */ "$0BVcggcVB0$1NhrpjiopgP3EhviP>=Mdqa=WqiL0$#.BSK2_oT2#!\"&-31(_lI) $0<AA@7_lK+!(B]ijhS_pX5$'>Vdpw^WrkN1%*4Eas^EgwkQ>9=OgqX1Nhrpjhhki]C$0BVcgge[J7*"
    /* G */ "\")7IZ___YH5'(\?[he[X^hiU65YocH518Nfa@FklJ-\" #1FH4Vrc:\" !#&-.']u^4!\"+8\?\?=4\\t^4!$7Q^bdQUrc:##2FQ^o]FjmL.#%*2Ki]5ZpfJ601=WlX(\?[if\\WX\\b^D!)7JZ`_^VI;,"
    /* G */ "\"+<P^ddbXE1$+E`ljedhmgO2=arbJ:8CXh[;OpjG+\"!&6FC0Zs^5!!#&+0/(^sY1 #0@FFE:^sY1 &=YeijUYs`7\"%6JYiu`NolJ.$'.>\\s`<`reL;7<LeqX+D_lkecehh\\A\"*;O^cdaXI8)"
    /* G */ "$.@SYWWXP=,#,FTRLHJW_R;(3X[>-),;KI:(1QO1\" !',-)#):9' $,00/+$&11% ,COPRF,*;:( ,COVeZ30LI, $,0>^]54Y[;'!!%9]]53ZhU<,+6LcY3,Hai\\LJS[YG,$/DZ^XWVO=.$"
    /* G */ " #,:GPRLA3'!#/DNG@\?AGD4%*CUJ2&$(5\?7(3SV:&  !%--%8YP/!!\"#$&%\":YM, #-8==7):YM, $4GS[S57XP0\"\"+6AW\\:2RV;& !#.LY:)BUK3&$(8TY8\".DOIA@COXK/ #,;JQSROC2%"
    /* G */ "!'5HTWXWO=*!%7PYRKKQYT<'.L[J3+*0\?K@)8YU5\"  !'0.%>\\M+    !\"\"!@ZH( #+3883(@[H) &8MX]U8=\\N, $2AM^a@7XX7#!$(1M\\@-J\\M6,*-:SY<$5NZUMJMTXJ0!&4GTXXVOA0$"
    /* G */ "\"*8M_ff]I2$ )B\\knllngP2#5ZpgQCCRe`@'\?fkL1&&1FM:&Bhb:#  #)-(\"Bg^6\"#+4883)Bg^6\"'=T_cX9Bhb:#&9N`qjB\?gkL1(+7PniA6\\qgRC@H]pa;*C`ppljif]G-\"+\?Ubff]K9+#"
    /* G */ "!%5K[__]O8'!&7SecZYbfV8$0Pf]E43BXZ\?'=aeF+\"!(7=1$Gi`8#!#%(*'#Ik^5\"&4>@A;/Ik_6\"+DXag_AFib;$(:JZpmI=`gK/$'.DglH0OhbH418OjfB&9UgdZW[bcP4!'6L[_^[RC3&"
    /* G */ " $2GZbdaV@,\"#3QhlfchmbE+*HilU>8C[gT32YoZ7$\"(9IB-<dnL*!\"%*/,%CkoI)#/=BB<.CkoI)'>Yei_@;dnM+%8N]mkH2Xo[8&'0CbiH)GhmV\?7<PihE\"2OhmfbdiiW8 $1GZbdaYI6'"
    /* G */ " %5K[ce`Q<)!$7Uikffjk]\?'.PlhO=:G]dL-9boR2#\"*;F;)@ih@%!#',0,$Cjc8\"$2@EE>.Cjc8\"'\?Zfj^=@iiA%%7L\\njD9aoS3%(0EehD.OliQ>9\?Sle\?$7VjlgefhdP2 &5K\\dd`SB1%"
    /* G */ "\")5\?A@\?AC=1$)=KD7213:A:)7QO5$!!\"(24(G\\G)    !%&\"Q]\?%        U\\<$  !\"%''%U]<$  !(4\?\?2R^\?%  !)=WY>H]G)  !$6X^=8RN3$! !2U[:)<IB5/-0\?VR4!(4>@<:=DF:("
    /* G */ "\"*;LSSSSSI3#.CQND@\?AJL9%BYS9)%$%/92$Q^D*!   #(&\"TX8#     !! SU3!  #(.0.)SU3! !'7JSN<TY9# !&8ThbDQ_G,\" \",If`>BZV<*%%+Fc[9.CROE@@ET_N1\"*;LSSSTUK6&"
    /* G */ "\"+:EHECEKJ9&*BSK<424>LC+:XU8%! !(8:*LaI)    \"')$Xb\?$      ! \\a:\"  !$&('%]a:\"  \"*7B@3Yc\?$  \"*A[Y<LaI*   $:_^99WU9&! !7][5)@QK<424E\\R1\"*8DHECEJJ;("
    /* G */ "&,<RZTRSYS8#8L]g\\JCGW\\\?$Kin[@-'*9E4#WujE*\" !&*'![wf<#       \\wf;#!%*--,)\\wf;#\"-@NPJ;[wf<#!/QllW=QohE*\".TtoJ-:Xh\\@-4WukB%';Wg\\JLbvjA%!':RZTT[aV8#"
    /* G */ "!(7FKHEFGB3%)@Y]L:48DOD+9]lT5$!#.@A,KniB%   #,0'Zuc8\"   !#$\"bx`5! #')))'cy`5!!(6CHE7[vc8\" '<Zj_@MojB& \"5[ue;9]mV6%!1Ytb7)@Y^M;4@[jV2!(7FLHEHMI9("
    /* G */ "!'7MYVTTRF1#';Ue^MEFLK9%2Qg]C.((081$@`dG,\"  #&&\"Nh\\8#  \"#$#\"VlY5\" $,465/VlY5\" (<OXVCNi\\8# ';XokLA`cF,\"\".OpnJ1Nd]C.(0MnkF%6Re^MEK]j[:!%6NZWTVYT>*"
    /* G */ "\",=OTPNOPH4$.G_aQA=@KRA)CdlS5'$&1A=)Xtf\?%   $-.%cx_6!   !##!ex\\3  $+/00+ex\\3 !+\?OURAcx_6!!)A_pfEXtg@&!#6\\ue<CemU7'$5]ta7.G_cTB=IdnW2\",=OUQNRWS>)"
    /* G */ " %3HUVTUO=*\"#3P`WIEM[Y@()GcZ<*'/DUG+2WgI*! \"+74&8af\?$!#$&('#<ff;#'5>@@9+;ef;#,CQXdZ87_f@%&2:Kig>0TfK+!\"#8bf>'Ca]\?+&)\?ee<\"0M^XICFSbV4 $0DRUTSPG7'"
    /* G */ "$1I[]ZYTJ<.$1Lfl\\OMQSC.#@bm[\?.-7A8'!Gf]>)\"!&*'\" IdQ.        IcP.&,48884*IcP0.\?R^cfY=IdQ1,8J_pyjBGf]\?,'0Ifug\?@bm[\?.1Ieqa<1Lfl\\OP_lgQ3$1I[]Z[^]N9("
    /* G */ "&3BNUX]YD.# 6Qa\\NJYh`E+ BhsZ7+9TeU1 EluW0!&7NI. EilN0*/4==1&EfdF4>LPTVM6EfdF4>LVgtgBEilN0*/>`ymEDjsW0  1ZxmE>`pZ8((7YrgB1LbaOGGLW\\O6%3IUXWWSG:0&"
    /* G */ " %7Scd`a_O5&!1Tovl`fqjO3\";exiO\?KbjX8(CkvY6)4GPE08VqpP.%*040'CduiI13<@B>1:YpiI3<LWc`E*EjpP1.:MimM#=ivY7'-EhnM\";exiO<\?WpmJ!1Tovl]]lr^= %7Rcd_^bZ\?)"
    /* G */ " &:RaffaR:& )@_qpkkpqZ3!9_xsXBBYsg9!AkzeA((>[V3!AkqO2/7AKI9(Akj@/G_gggX9Akj@/G`iqzkAAkqO2/6@VrkA\?hyeA($1RrkA5YusXA=Lhvb;'=^qpjimobE- &:RaffaR;)\""
    /* G */ "\"(3FY][\\T\?+\"':SefXR^i\\@)/RnmQ60C^dL.8cxf>%\".AK\?*<iy_6! #(,(#<ix\\5*48882'<iy^97N[`eV5;hzb<2BRfyi<6^vg@)(6Wui<+IhlR5+8Ytf;#2LceWLTfkV3 %0DW\\Y[YM9'"
    /* G */ " $3J]ef`N6&!$4RksnmqlV7%,LlucJFZnhG*7^vjH,(:RU\?(Aiw_7(.7@B8*Fmx[42MYZZQ9Dkw[47YkqvjF=ev_9/AQexoH4ZukI0+9YunH+JkudJ\?IcviC#3OiqmjkmhR5 $1GZdfbUD2&"
    /* G */ " &6K\\cd_O9'!%8WlnhgnnY9%.PoqYA\?SjfG*8awf@'%5JM<(>ix\\4%)/682&@jwY30DMNNE0@jwY59Wfkpa==gx^82DSexkA6_whD-+8WukA,Kls^D:Favg>#4RjoiehlhQ2 $2HZcd_TC2%"
    /* H */ "9QG+    +GQ9AbT.    .TbAAbT.    .TbAAcV2%%%%2VbAAecJAAAAJceAAgm]XXXX]mgAAebI\?\?\?\?IbeAAbV1$$$$2VbAAbT.    .TbAAbT.    .TbAAbT.    .TbA9QG+    +GQ9"
    /* H */ "@[S2!  !2S[@Koe8!  !8eoKKoe8!  !8eoKKog=(''(=goKKonRCCCCRnoKKoud[[[[duoKKopVIHHIVpoKKoh@+**+@hoKKoe8!  !8eoKKoe8!  !8eoKKoe8!  !8eoK@[S2!  !2S[@"
    /* H */ "6K=&  !.MbW6>ZG(  !3[xj>>ZG(  !3[xj>>ZH*##$5\\xj>>^U>:::Fcyj>>bcTPPPYl{j>>`[FAABNhzj>>[K.''(9^yj>>ZG(  !3[xj>>ZG(  !3[xj>>ZG(  !3[xj>6K=&  !.MbW6"
    /* H */ "<YU6#   !3G;Fmi>#   !9TDFmi>$   !9TDFmj@'###%;UDFmoP<999;L[DFmu`SRRRS^bDFmrWFDDDET^DFmkD,(((*\?WDFmj\?$   !9TDFmj\?$   !9TDFmj\?$   !9TD<ZW7#   !3G;"
    /* H */ "E_[>&  )C]_ERtnH)  +NrtRRtnH)  +NrtRRtpN1))4SstRRtu`NIJPdxtRRtyofddgq{tRRtvcSOOUgytRRtpO3,,6UttRRtnH)  +OrtRRtnH)  +NrtRRtnH)  +NrtRE_[>&  )C]_E"
    /* H */ "C]g_F+ &>[]COr~tS- (HorOOr~tS- (HorOOr~tT0#+IorOOr~w`G>CYtrOOr~|tljlr{rOOr~|tljlr{rOOr~w`G>CYtrOOr~tT0#+IorOOr~tS- (HorOOr~tS- (HorOC]g_F+ &>[]C"
    /* H */ "AWJ-   *E_\\AMjX0   -QsqLMjX0   -QsqLMjZ4%%%1TtqLMleK@@@IawqLMotieeehr{qLMnpa[[[_mzqLMk_\?222<ZuqLMjX0   -QsqLMjX0   -QsqLMjX0   -QsqLAWJ-   *E_\\A"
    /* H */ "H`Z<% !2Re`HVvmE' !8d|vVVvmE' !8d|vVVvnI-'(=f|vVVvt[HEFSn}vVVvzpighmx~vVVvyk`]^fu}vVVvqR:34Fi|vVVvmE' !8d|vVVvmE' !8d|vVVvmE' !8d|vVH`Z<% !2Re`H"
    /* H */ "Kb`H+  +H`bKYwuU/  /UuwYYwuU/  /UuwYYwvX5''5XvwYYwyeMDDMdxwYYw|sieeis|wYYw{n`ZZ`n{wYYww]>22>]wwYYwuU/  /UuwYYwuU/  /UuwYYwuU/  /UuwYKb`H+  +H`bK"
    /* H */ "+GR:%       .TcC&       .TcC&       .TdG+&&&&&$!.TiWD@@@@=3&.TmdXUUUUP>).TjXGDDDD@3%.TdG-(((('$!.TcC&       .TcC&       .TcC&       +GR:%       "
    /* H */ ".M\\J.!  *DI/4_rX2!  .PW44atX2!  .PW44atY3\"!!/QW44aubD877A[Y44axm\\TSSZh\\44awiSIIIPb[44at];,++7UX44atX2!  .PW44atX2!  .PW44atX2!  .PW4/P_K.!  *DI/"
    /* H */ ")DQ;%  %;QD),PaD&  'DbP,,PaD&  'DbP,,PaD&  'EbP,,PeO7227OeP,,PkcURRUckP,,PkcURRUckP,,PeN7227OeP,,PaD&  'EbP,,PaD&  'DbP,,PaD&  'DbP,)DQ;%  %;QD)"
    /* H */ "/E>(    (\?F/4RI+    +JS44SJ+    +JS44SJ,!!!!,KS44VU>6666\?VV44ZcUNNNNTbY44X\\H\?>>>EZW44TN1%%%%0MT44SJ+    +JS44SJ+    +JS44SJ+    +JS4/F\?(    (\?F/"
    /* H */ "0F\?(   #7TO05SI*   %@g`55SI*   %Aha55TJ,\"\"\"'Bia55WW@888<Qma55[fYRRRTbra55Z_LCCCFXoa55UO2('',Fja55SI*   %Aha55SI*   %Aha55SI*   %Aha50F\?(   $9VP0"
    /* H */ "1RP0    0PQ17b`5   !6`b77b`5   !6`b77ba7####8ab77ciJ;;;;Jhc77dq_VVVV_qd77clREEEERlc77bc;((((;bb77b`5   !6`b77b`5   !6`b77b`5   !6`b71RP0    0PQ1"
    /* H */ "9XgZ;%  *EP9Ak~mD&  -Q`AAk~mD&  -Q`AAk~oK1,,7VbAAk~uaROOUgfAAk~{rlkmsxjAAk~xka`fpxjAAk~rWC@ERgfAAk~nI-(*6VbAAk~mD&  -Q`AAk~mD&  -Q`A9XgZ;%  *EP9"
    /* H */ "B]aI,$:Ygg]BMqvW0&Bl~~qMMqvW0&Bl~~qMMqwZ5+Fm~~qMMqyeJCWr~~qMMq|sfcly~~qMMq|sfcky~~qMMqyeJCWr~~qMMqwZ5+Fm~~qMMqvW0&Bl~~qMMqvW0&Bl~~qMB]aI,$:Ygg]B"
    /* H */ "@\\aJ-! #6V[@KpvX1! $>goKKpvX2! $>goKKpw\\9)'+BioKKpzhRGFIWpoKKp}wokklrzpKKp|ticbfoypKKpycF98>RooKKpwY3#\"&@ioKKpvX1! $>goKKpvX1! $>goK@\\aJ-! #6V[@"
    /* H */ "A\\dP0!!2Se]BMq{a6!!8e|qMMq{b6!!8e|qMMq{e\?,,@h}qMMq}pYNNZq}qMMq~zrnnrz~qMMq}vhbbiv}qMMq|iH77Ik}qMMq{b7\"\"9e|qMMq{b6!!8e|qMMq{b6!!8e|qMB]dQ1!!2Sf]B"
    /* H */ "<Y`I,  ,J`X;GnvW0  0XvmGHovW0  0XwoHHowZ5''6[woHHoyfMDDNgzoHHo|tjffku|oHHo{pb]]cq|oHHox_@44AayoHHovW0  1XwoHHovW0  0XwoHHovW0  0XwoH>[aI,  ,Ja[>"
    /* H */ "L^^T>(&:Q^_LE`bN6&%3JabG2OS9&!!$5RS4.KR9)'''5QP0.M\\PEDDDM]R0.Nc^WVVV\\eT0.MYI<;;;FZQ0.KP5$\"\"\"1PO0.KP4\"   0OO02OS9&!!$5RS4E`bN6&%3JacGL^^T>(&:Q^_L"
    /* H */ "EY[K2'3M_b[E@\\^E.%.Jkua@1OP4#\"#:dsU1.LP4%$$:drS..N[J<:;JjsS..Pe]TRS]qsS..O^PFFFSnsS..LQ8***>erS..KM0   7crS.1OP4#\"#:dsU1A]_F.%.Jkua@EY[K2'3M_b[E"
    /* H */ "D[_O5&+>S[S\?CgnP0$'7SaM4:bjG( !)ET:#9ajG)\"\")DR6!9amT=88=QU6!9aq`PMMP^Y6!9anV@;;@TV6!9akH+$$+FR6!9ajF'  'CR6!:bjG( !)ES8#CgnP0#&5Q^I2D[_O5%(:QZQ="
    /* H */ ";R]M0\"\"-DYZB2NeU1!!(;ZeF%>]Q.  !,L_B$<[Q.   )J^B$<]V7**,7T`B$<^[@449HadB$<]V7**/@]cB$<[Q.  \".O_B$<[Q.   )J^B%>]Q.  !,L_B2NeU1!!(;ZeF;R]M0\"\"-EYZB"
    /* H */ "<RVF1$#/DUQ<6V^B*\"\"(@\\U6-NX8!  !6WM,-NX8\"!!!7WM,-O]E3223E\\N,-OcSDCCDRbN,-O^G4334E]N,-NY9#!!\"7WM,-NX8!  !6VM,-NX8!  !6WM,7W_C*\"\")A]U7>SWG2$#0FVR="
    /* H */ "=OSD/#$3LXQ=4JR>(!\"1SdO4&8C0!  +N_A&$6C3&&&0Q^\?$$:OG;::B[a\?$$;UODCCJ_b\?$$8I<///8U`\?$$5\?.   +N^\?$$5\?.   +N^\?$&8C0!  +N_A&4JR>(!\"1SdO4=OSD/#$3LXQ="
    /* H */ "EZXF0$*>S[T@Ig`A+\"&;[iT8BaT2\" !0TbD(@`S1###0S`@%@c_D999C]c@%@ehVOOOUhe@%@c_H>>>G`c@%@`S2&%%2Ta@%@_Q.!  -R`@%BaT2\" !0TbD)Ig`A+\"&;[iT9EZXF0$*>S[T@"
    /* H */ "<RYL5&%4JZT>6VdJ.#\"-If[8,O^@$  $@bT/,O_@%  %@bT/,ObL5115KeT/,OfXGDDFXiT/,OcN9558NfT/,O_A&\"\"&AbT/,O^@$  $@bT/,O_@$  $@bU/6WdJ.##-Jf[9=SYL6&%4KZU>"
    /* H */ "HY][N96HX\\XGHgvoR74LjrbF8_ylC('@fpV42Zxj@''>dnP-2ZxoP>>OkpP-2Zxt`TT_qpQ-2ZxqTCCRloP-2ZxkB))\?dnP-2Zxi=##;cnP-8_ylC('@fpV4IhvoR74LjrbFHY][N96HX\\XG"
    /* H */ "@LQSI6.9JSQB>QflV90\?ZngH)=bnN.'7Wrf< 3^kJ+%4Tqb5 3^oW\?;H`tb5 3^sdTQYiwb5 3^pZD\?H_sb5 3^lL-'4Sqb5 3^kI)#2Rqb5*=bnN.'7Wrf<>QflV90\?[ngH@LQSI6.9JSQB"
    /* H */ "<KMI:.5DLLF9Ddo^@.8RihQ:=gy_8$-KomG,8ex]3!(GnkA%8eycA29RqkA%8ezjQFJ]ukA%8eyeF8>TqkA%8ex^6$*HnkA%8ex]3 'FnkA%=hy`8$-KomG,Ddo^@.8RihQ:<KMI:.5DLLF9"
    /* H */ ":KQM>-->NQJ:9Vk`\?))@akV8/Ro`7\"\"8aoQ.,Po_5!!6`oO,,PodB22BeoO,,PpkRFFRlpO,,PpgH99HhpO,,Po`8%%9aoO,,Po_5!!6`oO,/Ro`7\"\"8aoQ.9Wk`\?))@akV8:KQM>-->NQJ:"
    /* H */ ";HNMB2/=KOL=<VjfJ2.B_ncD/Noh@'$7]ud;)Ime:\" 1Zt`5)ImiE20>`u`5)InoUGFPhw`5)InmP\?>Iev`5)Img@)'7\\u`5)Ime:\" 1Zt`5/Ooh@'$7]ud;<VjfJ2.B_ncD;HNMB2/=JOL="
    /* H */ "@PTPB12BPTP@CcqdE./FdqcC8`vc9$$:cwa83]v`5  4`v^43]vgD55Dfw^43]wnWLLWnx^43]wiJ<<Jiw^43]vb8$$7av^43]v`5  4`v^48`vc:$$:cwa8CcqdE//FdqcC@PTPB12BPTP@"
    /* H */ ";Q\\U\?)%4JXS\?3Rj]:%#,F`V7)HfV0  \":YK+(FfW2$$$<YJ*(FhbF;;<M_J*(FjkXPPQ\\eJ*(FhbG===N`J*(FfW3$$%<YJ*(FfV/  !9XJ*(GfV0! \":ZL+1Qj^;%#,FbX98P\\V@)%4JYV@"
    /* H */ ":NWK7&%2FSO<0K\\H.#\")>UM3#<S=$   2LC)\";S\?&###4MD)\";WK6444BTD)\";[TC@@@LWE)\";WH3000\?RD)\";S>$!!!2LC)\";S=$   2LC)\";S=$   2LC).GZH.##*>UN39LUK7&%3FSO<"
    /* H */ ">T[K4$%6N[S=6UbI-\"#/LcS5*JZ>$  %@ZH)*IZ>$!!%@ZG(*J_L8669N^G(*Jd[MKKN\\cG(*J`N;99;P_G(*IZ\?&\"\"&AZG(*IY=#  $\?ZG(*JZ>$  %@ZH)6UbI-\"#/LcS5>TZK4$%6N[S="
    /* H */ ".NU9$  #8TN.3]gB%  $@f]33]gB%  $@f]33]hE)%%)Cg]33]mVC@@CUl]33]qdXVVXdq]33]mUB>>ATl]33]hD)$$(Cg]33]gB%  $@f]33]gB%  $@f]33]gB%  $@f]3.NU9$  #8TN."
    /* H */ "-LS7#!4VgbL-1Zd\?$!:h~xZ11Zd\?$!:h~xZ11ZgG/-Ck~xZ11Zn^QP\\s~xZ11Zpf\\[ev~xZ11ZiN:8Km~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ1-LS7#!4VgbL-"
    /* H */ ".J`eT6%(=SJ.0Uu{c:$(DbU0.Rtza7\"%A`R.-Rtza:&)DaQ--Rt{iL>@TfQ--Rt|q^TVbkQ--Rt|kQDFWgQ--Rt{c<),EaQ--Rtz`6!%@`Q-.Rtz`6!%A`R.0Uuz`6\"(DbU0.J`dP0\"(=SJ."
    /* H */ "2TfbK--KbfT28e}wY11Yx}e88e}wY11Yx}e88e}x]88]x}e88e}ziSSjz}e88e}|shht|}e88e}{kXXl{}e88e}x]:;^x}e88e}wY11Yx}e88e}wY11Yx}e88e}wY11Yx}e82TfbK--KbfT2"
    /* H */ "5Sb]H.\"-G\\S5<e{tV2#1Ure<9e}uU0!/Sse98d|vX5(4Vsd88d|yeOFNdvd88d|{qeaepyd88d|yhUNUgwd88d|vY8+7Xtd88d|uT. -Rrd89e}uU0!/Sse9<f{tV2#1Ure<5Sb]H.\"-G\\S5"
    /* H */ "-KaS1  1SaK-1Zwd6  6dwZ11Zwd6  6dwZ11Zwe9$$:ewZ11ZwkK;;KkwZ11ZwtaWWatwZ11ZwqZOOZqwZ11ZwhA..AhwZ11Zwd6  6dwZ11Zwd6  6dwZ11Zwd6  6dwZ1-KaS1  1SaK-"
    /* H */ "3R\\G-#0J_dR38cpT0#4Yv|d86bpS/\"2Xv|c66brW6*9[w|c66bwgQISiz|c66byre`fs||c66bwhSKUjz|c66brX7+:\\w|c66apR.!2Wv|c66bpS/\"2Xv|c68cpT0#4Yv|d83R\\G-#0J_dR3"
    /* H */ ".NcY:$$:YcN.3^zlC&%Blz^33^zlC&%Blz^33^zmH--Hmz^33^zt[JJ[tz^33^zynffnyz^33^zvdWWdvz^33^zoL44Loz^33^zlC&%Blz^33^zlC&%Blz^33^zlC&%Blz^3.NcY:$$:YcN."
    /* H */ "=H4\"   !2QY>GV:\"   !7blIGV:\"   !7blIGV:\"   !7blIG[H53334EglIHb\\QPPPQ[pmIG_UHGGGHTmmIGXA,***+\?elIGV:\"   !7blIGV:\"   !7blIGV:\"   !7blI=H4\"   !2QY>"
    /* H */ "=L9$    #8L=G[A%    $A[GG[A%    $A[GG\\B%!!!!%A[GG_N744447N_GGeaSQQQQS`eGGc\\LIIIIL[cGG^H0,,,,0H]GG[A%    $A[GG[A%    $A[GG[A%    $A[G=L9$    #8L="
    /* H */ "\?TE*    *FT\?IeQ-    -ReIIeQ-    -ReIIeR-    -ReIIg[\?4444\?\\gIIjiXRRRRXjjIIidOHHHHPeiIIfV6****6WfIIeQ-    -ReIIeQ-    -ReIIeQ-    -ReI\?TE*    *FT\?"
    /* H */ "F_Z;%  #6W_FStmE'  $>itSStmE'  $>itSStnG*$#'@jtSStrU@<<>QotSStxka^^_iwtSStwgZWWXcutSStpP7114ImtSStmE'  $>itSStmE'  $>itSStmE'  $>itSF_Z;%  #6W_F"
    /* H */ "/LJ-    -JL/4ZX1    1XZ44ZX1    1XZ44ZX3!!!!3XZ44\\`D6666D`\\44^k[SSSS[k^44]hSIIIISg]44[\\;++++:\\[44ZX1    1XZ44ZX1    1XZ44ZX1    1XZ4/LJ-    -JL/"
    /* H */ "2QN0! !1PcT28a^5! !6`ye88a^5! !6`ye88a_7##$8aye88bfI::;Jize88dse^^_ft|e88drb[[[cs|e88beE545Ffze88a^5!!\"6`ye88a^5! !6`ye88a^5! !6`ye82QN0! !1PcT2"
    /* H */ "3U`H+  )C]U39gtT.  +Nqf99gtT.  +Nqf99guW4&&1Rrf99gxdMDDKavf99g{sieehrzg99gzm]WW\\kyf99gv\\<00:Wsf99gtT.  +Nqf99gtT.  +Nqf99gtT.  +Nqf93U`H+  )C]U3"
    /* H */ "E\\`Q9''9Q`\\DAgnO1$$2Pne\?7bjE'  'Ei_46bjD&  &Di^36bmP9449Pl^36br^NJJN^q^36bnT>::>Tm^36bjF)##)Fi^36bjD&  &Di^37bjE'  'Ei_4AhnO1$$1Pme\?E\\`Q9''9Q_\\D"
    /* H */ "J]a[D**D[d`KA_m_>''\?auiE/PeR0!!0Vq_5-MdS2%%2Vp]3-Mg_JAAJcs]3-MihZTTZku]3-Mf[B88B^r]3-McQ.  .Tp]3-McQ.  .Tp]3/PeS0!!1Vq_5A_m_\?''\?auiEJ]a[D**D\\d`K"
    /* H */ "<MSN>,,>NSL;;\\na\?()@bo\\;3Zta7!\"8cuZ21Yt`5 !6btX01YteA01CguX01YukPCDQluX01YugF67GiuX01Yta7#$9ctX01Yt`5 !6btX03Zta7\"\"8cuZ3<\\na\?()@bo\\;<MRN>,,>NSL<"
    /* H */ "2SY>&  &<XR17dmH(  (Flc77dmH(  (Gmd77dnI*\"\"*Hmd77dqV\?99\?Vqd77dvh[XX[hvd77ducRNNRbud77doO4,,3Ood77dmH(  (Gmd77dmH(  (Gmd77dmH(  (Gmd72SZ>&  &=ZS2"
    /* H */ "4VfW6\"#7WfV4:h}i=#$\?i}h::h}i=#$\?i}h::h}jA)*Ck}h::h~qUEFVq~h::h~yohioy~h::h~wi``iw~h::h~mL78Mn~h::h}i>$$\?j}h::h}i=#$\?i}h::h}i=#$\?i}h:4VfW6\"#7WfV4"
    /* I */ "  \"5VgfV5\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"<h~~h<\"    \"5VggV5\"  "
    /* I */ " !3TeggfU4!  \":f}~~}g:\"  \":g}~~}g:\"  !:g}~~}g:!  !:g}~~}g:!  !:g}~~}g:!  !:g}~~}g:!  !:g}~~}g:!  !:g}~~}g:!  \":g}~~}g:\"  \":g}~~}g:\"  !4UfggfU4! "
    /* I */ "&9MV]dc\\VM9&$1>I]tt[H>1$!#%.LonI-%#!   (HnmE'      (HnmE'      (HnmE'      (HnmE'      (HnmE'      (HnmE'   !#%.LonI-%#!$1>I]ut[H>1$&9MV]dc\\VM9&"
    /* I */ "\"*;JT]dbS<*\"!&0;G`vsU6&! !\"$0QroJ*!     ,OroI)      ,OroI)      ,OroI)      ,OroI)      ,OroI)      ,OroI)   !\"$0QroJ*! !&0;G`vsU7&!\"*;JT]dbT=*\""
    /* I */ " #+8NabP:+#  !%3TsvY6&\"    ,OruT.      ,OruT.      ,OruT.      ,OruT.      ,OruT.      ,OruT.      ,OruT.      ,OruT.    \"&4TsvY6&\"  #+9NabP:+# "
    /* I */ "#.CVbd]VOB.#!)7Rpv`H=4)! !'BjrQ0$\"!   %@iqO+      %@iqO+      %@iqO+      %@iqO+      %@iqO+      %@iqO+     !'BjrQ0$\"! !)7Rpv`H=4)!#.CVbd]VOB.#"
    /* I */ "#0G\\egcYNA/#\"+Cez~tZA4)\" #8_y~oK,\"!  #7^y~nI)    #7^y~nI)    #7^y~nI)    #7^y~nI)    #7^y~nI)    #7^y~nI)    #8_y~oK,\"! \"+Cez~tZA4)\"#0G\\egcZNA/#"
    /* I */ "#0DQ[dgd[I1#\"*5E`w~xa@*\" !\"1Vu~vV0!    /Tt~uU/     /Tt~uU/     /Tt~uU/     /Tt~uU/     /Tt~uU/     /Tt~uU/   !\"1Vu~vV1! \"*5Eax~xa@*\"#0DQ[dgd[I1#"
    /* I */ "#2GWbggbWG2#\"*9Rp~~pQ9*\" !&Ak~~j@&!   $@k~~j\?$    $@k~~j\?$    $@k~~j\?$    $@k~~j\?$    $@k~~j\?$    $@k~~j\?$   !&Bk~~j@&! \"*9Rp~~pQ9*\"#2HWbggbWG2#"
    /* I */ "  -HXYYXH-    *\?JKKJ\?*    #'****'#                                                                            #'****'#    *\?KKKK\?*    -HXYYXH-  "
    /* I */ "$0@KU]ZOH\?0$\")1:Od\\B50)\"  !&>ZO/!      %=YN-       %=YN-       %=YN-       %=YN-       %=YN-       %=YN-       %=YN.!   \")19MbZA61)\"$0@KT\\ZPI@0$"
    /* I */ " &5ES``SE5&  #+7PooO7+#   !&ClkB&!     %BkkA%      %BkkA%      %BkkA%      %BkkA%      %BkkA%      %BkkA%     !&ClkB&!   #,8PpoO7,#  &6FTaaSF6& "
    /* I */ "*BW^bfea]WB*(<NZkyvdUM<(\"'-<[voM3,'\"  !1VtlE'     !1VtlE'     !1VtlE'     !1VtlE'     !1VtlE'     !1VtlE'   \"(-<[voM4,(\"(=NZkyvdUM=(*BW^bfea]WB*"
    /* I */ ")@SX[ab\\XS@)'7EIUlnWJE7'!%(*=be@+(%!   !6_b:\"      !6_b:\"      !6_b:\"      !6_b:\"      !6_b:\"      !6_b:\"   !%(*=be@+(%!'7EIUlnWJE7')@SX[ab\\XS@)"
    /* I */ ",H]cdfgfd^H,+EZ_gu|vh[E+#,25GhzkJ5,#   \"8cyg=$     \"8cyg=$     \"8cyg=$     \"8cyg=$     \"8cyg=$     \"8cyg=$  #,25GhzkJ5,#+EZ_gu|vh[E+,H]cdfgfd^H,"
    /* I */ "/NcfggggfcN//Ocjs{{sicO/%18C^vv]C81% !!.RtsQ.!!    -QssQ-      -QssQ-      -QssQ-      -QssQ-    !!.RtsQ.!! &19C^vv]C91%/Ocjs{{sjcO//NcfggggfcN/"
    /* I */ " !,H`fg`H,!   /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Uu~~uU/    /Vu~~uU/   !,I`gg`H,! "
    /* I */ "!)<N^ff^O<*! %/Eg{|hE/%   !5`{{a5!     5`{{a5      5`{{a5      5`{{a5      5`{{a5      5`{{a5      5`{{a5     !5`{{a6!   %/Eg{|hE/% !*<O^ff^O<*!"
    /* J */ "  \"#'+7OT;&!  !\"%'7ZcA&    !!!0Va\?$       /Ua\?$       /Ua\?$       /Ua\?$       /Ua\?$       0Ua\?$      !1Wa\?$  \"$$$(<\\_=$ !%/9<BP[P4#  %4GOPND5'! "
    /* J */ "   #,A[cR:'!   \"&\?jw[7$      8gvV/       8gvV/       8gvV/       8gvV/       8gvV/       8gvV/   !\"! 8guU/  !&+(#9eqQ.  !,;=:Ib`D)  !+=HLPOB0$  "
    /* J */ "     0QcW7#      6c{i\?$      7d|j\?$      7d|j\?$      7d|j\?$      7d|j\?$      7d|j\?$      7d|j\?$      7d|i\?$   !\"$<fxb;#  !(4=NfgM0\"  \".CNRRF2%! "
    /* J */ "     &=ZU4!      'Fmf:\"      'Emf:!      'Emf:!      'Emf:!      'Emf:!      'Emf:!      'Emf:!      (Gme9!   !#%2Rn^5!  !)7AM`cJ,   !.ERURD0#  "
    /* J */ "   !/Ncg_F+    !4]y~sR.    !4]y~sQ-     4]y~sQ-     4]y~sQ-     4]y~sQ-     4]y~sQ-     4]y~sQ-   !\"6^y}pN,  #(0CdzyhF)  ':N]nsiR7%  (\?U]^VF4(\" "
    /* J */ "  !#&7WgaJ-   !\"$;h~vX1     !8g~vW0      8g~vW0      8g~vW0      8g~vW0      8g~vW0      8g}uV0  !!\"#;h|rR. !$)-1HlzkK+ !+=JQ_qnV;' !+BTY[\\O8(\" "
    /* J */ "    '@\\g^C)     *Lp~rO,     *Lq~rO,     *Lq~rO,     *Lq~rO,     *Lq~rO,     *Lq~rO,     +Mq~rO,    !.Qs~qM+  \")2Cax{iD'  '>WfqsiQ3#  (@Yb_UE2%  "
    /* J */ " !#)4BQUN=)  !\"&,7IMA2&   !!!'69,\"!      %26)        %26)        %26)        %26)        %38+!   !!!!'7\?2%!  %)'%/CI8(\" !,<\?=GTM5&! !,BLKOO\?+\"! "
    /* J */ "   $0@S\\R=*!   \"(7TgS5%      *JaI)       )JaI)       )JaI)       )JaI)       )JaI)       )JaI)   !!! *JaH(  !'.*#-N_D'  !0DB7\?TT9$  !.CJFIJ<)!  "
    /* J */ "  &8O`gcXI6&  $0Lm}uZ>-#   %\?i}rO-\"    $>h}rN,     $>h}rN,     $>h}rN,     $>h}rN,     $>h}qM+   !!$>h|nI)  #(((\?izjE(  &4=>Ols\\:%  %5ELT]V\?+\"  "
    /* J */ "  #.BWce\\H2%  !':\\w{fA*\"    .Tuz`5!     .Tuz`5!     .Tuz`5!     .Tuz`5!     .Tuz`5!     .Tuz`5! !\"! .Tuz_5! $--%0VuvX1  (=G<A_qeE)  ';LKMXVD.\"  "
    /* J */ "  !1LZZ]bW8#  !-CNNXni@%   #(+,=bg@%       4_f@%       4_f@%       4_f@%       4_f@%       4_f@% !\"\"!  5_f@%!'13.+,<]`=$\"2KUPNNQVM4##4N[[ZZSD6)!"
    /* J */ "   ';MTYa^E*   %2>DRlrR-   !#%(=cpR-      \"8apR-      \"8apR-      \"8apR-      \"8apR-!\"#!  \"8aoP-#+/)\" #:ajI*';G>.',Fe`>&(\?VXLEJZaM0\"#0CRVUVTG3% "
    /* J */ "  &6GS\\dg_E*  %0<HZs~tR-  !#&+El~tR-     $>j~tR-     #>j~tR-     #>j~tR-     #>j~tR- !\"\"!$>j~sQ-#*/-('\?j|nL+'7DC<5Gkt`A('<PZYS]ohK2$$3FV\\[^^M3%!"
    /* J */ "  \"3Rabce`H+  \"2N\\]etuV/  !%.34EgsV/      !6asV/      !6asV/      !6asV/      !6asV/      \"8bsV/#*,'\"!(CisU/*ALC75A\\rmL++H_d`^eplW:%%5J\\bbc]K7(!"
    /* J */ "  $8Ucdef`G+  #6SaeozuU/  !(27\?XtuU/    !\",LpuU/      *KpuU/      *KpuU/      *LpuU/!\"\"!  +MquU/%/2+$#1TttR.+ERH=;IewlI)+IbfccjqnW7$&7LZacc]N8'!"
    /* J */ "   #->LQXV>&   !'19>P`H(    !!\"%>ZH(       #=YH(       #=YH(       #=YH(       #=YH( \"#\"! !%@ZH(\"*1.&!\"+G]G($5FC2&'9U^D($3HQJ@BQ]R7%!&3EOQRTL7'!"
    /* J */ "   !-CSX^\\D)   !)9DMakP,    \"%'2QgP,       +MfP,       +MfP,       +MfP,       +MfP,!#%$!  ,NfP,$0;5(!\"1SfN,'=UR<-.B_dF)%7S`YMM[cS6$!(8LWXXWL6&!"
    /* J */ "   \"2OadfcM.   \"1M_hux]3   !&07Hhw]3     !\"6av]3       5av]3       5av]3 !!!   5av]3#,20(\"!6av]3*BUS=*'>fuZ1+Ign[C@VonO-%9WlohgmkY<&!'8N^dd^N9)!"
    /* J */ "   '<UacfeQ0   &:Q^jx|b5   \"(/9Sr|b5      )Io|b5      (Ho|b5      (Ho|b5      (Ho|b5$,31(\")Io{a5+EYU=(,Mqy]3-OmoX@@[tpP-'>]omcclmZ;&!*<R_ba]O:(!"
    /* J */ "    %7NZaU5\"    $1ASlf<#    !$'<be<#      !6_d<#      !6_d<#      !6_d<#      !6_d<# !##! !6_d<#!(54(!\"8`c:\"!0KQ<,-Cc\\5! ,I\\WKLX]H,  $3GTVWRB/# "
    /* J */ "   !0Naef\\A'   !0MbnypL*   !&0<TrpL*     !)GmpL*      (FmpL*      (FmpL*      (FmpL*!%++&!(GmoK*$3GL;),LomH)%;\\k[DD]rd\?&\"1PjoihnhN1\" %4K\\cc[H2$ "
    /* J */ "  !*=Q`_O=,\"   %4QpmL2'!    'Fmj@%      'Fmi@$      'Fmi@$      'Fmi@$      'Fmi@$      'Fmi\?$   !\"!'Fmi>$  \"(,%)Gkc:#  $4A::O_O1\"  $4FHGKE4&   "
    /* J */ "   &3FZaS>,\"   #)@frW6&!     5aoO,       5aoO,       5aoO,       5aoO,       5aoO,       5aoN+  !#$\" 5amK*  #/4*\"6`fB&  &<MB6CZQ2\"  $7LMGHD4%   "
    /* J */ "  \",@TagaQ;'  !'5Qq~qP2$    'Dl~mD'     &Cl~lC&     &Cl~lC&     &Cl~lC&     &Cl~lC&     &Cl}kB% #(&\"&Dl|g>$ *:8)+Jnv\\6\" .JRCD[lcE+! +ETQRXTA-\"  "
    /* K */ "4MD) \",@VVB*:\\P-\".F]eU;(:\\Q11HbfR9(!:]WCOdfS6&! :ah`lmU7&   :ewtthH-\"   :eukd_O7&   :aeNEP[N4%! :]U5,<W]K2$ :\\Q-\"+BY\\F-\":\\P- #/H_[B+4MD) !%6NWI."
    /* K */ ":K9$ !&4EA,!CZA%!'7GI9( CZA%(:KH7(! C]L7\?OL7'!  Cef^_S:'!   CjvtmR2#    Cgnhg[B+\"   CaXJS_ZB,#  C[F.7Na[C,\" CZA%&5Nc]D-\"CZA%!&6Rf`E-:K9$ !&7P\\N3"
    /* K */ ";XY@*\"(9II7'BjnJ,(8KQC0$AjoK29JL>,#!AjqTFMJ9*#  Ajvf[Q9'\"   Aj{thO1\"    AjzrjZ@+\"   AjtbY_W>*\"  AjpQ\?N^W@+\" AjoJ/5N`ZB+\"BkoK+&5Ob]C,;Y\\B*\"%3JYM3"
    /* K */ ";XR0 \"+\?TU\?)Dkc6#.E^cO5%Dkc91J_`K2$ DkgJN_ZD.#  DlrfeY=*\"   DlzvjJ,!    DltjfR6&!   DkiOR^Q9(!  Dkd;5O^V=)! Dkc6$3L^Y\?*\"Dkc6 #0H][C+;XR0  \",CVK1"
    /* K */ "4J\?' !)<OL7%:XI*\",AVYF/#:XI-0FYVA-\" :YO=JZS<)\"  :]`Y]P7&!   :bpn`@'     :`je`J/#    :ZUGSZH0#   :XJ19R[K2$  :XI*&8P[M5% :XI* %4LZP8&4J\?'  $1FQB*"
    /* K */ "7QI, \"*\?QK3$\?bV0\".EYXB,\"\?bW32J\\V=)! \?c\\EN]S:'!  \?eka`P6%    \?hwr`\?&     \?fpjcK/#    \?c`OZ_J1#   \?bX8=W_L2$  \?bW0':T_O5% \?bW0 %7R`R8&7QI,  %5MTB*"
    /* K */ "Ia\\@'#.DZbXAWvpL-.FbsoU9WvrQ<GbsnV8&WvubZgslT7&!Wv{uswmQ5%  Wv~}|v]:&!  Wv}yxt^=(\"  WvxjdlkU:'! WvsVETklW:'!WvpL07TlnX:'WvpK+';WmnV9Ia\\@'\"):R`XA"
    /* K */ "Tf]C)%7Sb^I.e}rO07Vps_@)e}sUDVor^\?)!e}wgcps^\?(! e}|xxu_\?)!  e}~~~qO.!   e}}||uZ:&!  e}yppvpW:'! e}t]UgvqY;'!e}rQ:IgwrZ;'e}rN./Jhxr[;Tf]C)\"/I_e\\E"
    /* K */ "MbW7#&8Ra[D+\\xi@*9WoqZ;'\\xjF>XopY:'!\\xpZ^poW9&  \\yysupW8%   \\y~}{hC'    \\y|{{oN0#   \\yvjovjL0#  \\xmQRjvjM1# \\xjB4LivkN2#\\xi\?'0LjwlO2MbW7##0J_cU;"
    /* K */ "+HR;% $0BNA)0XeD'$2ISK8'1YfD+4HSI2%!1YgI:NVD0$  1YlZPZO2\"   1Yrlc[F,!   1Ypf\\]O4$!  1YjQCQWF2%  1YgF/:NXL2$!1YfD((<X\\F1$1YfD'!,BTVC*,KT;% #+=ND+"
    /* K */ "<YgY:'-C\\aP6Fm~lD4HdqeI/Fn~oRNepbF.#Fn~wjkpbC+\" Fn~|zwkM.!  Fn~~}xgG*   Fn~}zwlQ2#  Fn~wlkqeH/# Fn~pVUltcD+\"Fn~mH\?]us[<(Fn~lC0EctnT5=ZgY:'-C\\cS8"
    /* K */ "E^_F+':TaY@)RstS5;YpoW8%RtuYGXonV8& RtwhdonU8%  Rt|wwpW8%   Rt~~{jF)    Rt}||pQ2#   RtzsswjM1#  Rtvc[jvjM1# RttV\?NjvjM1#RttS12NkwjL0E__F+$2K`bR7"
    /* K */ "AXb^K13JZYP=:YpfE.1GSNC4+IgZ80585.($'Ef]CA@1&\"  'EilXH8(!   'EmzkP4%    'EmzrbI1$!  'EilbhdM3$  'Ef]HUjgO5% +IgZ98SjjS6&:YpfE/6SllS8AXb^K0'5P_W@"
    /* K */ "BYaXA**EYZQ>:YjY:(0M\\QB5+I`I+*=LE2'$(F^I08FA/#  (FaUFC9,\"   (FffXF.\"    (FfeYM6&!   (F`SGOJ:,#  (F^H1<QUE0$!+I`I+*@WZH3&:YjY:(,BY_P9BYaXA*#.BVVB"
    /* K */ "5LZS<)+BTQ\?,,FaU5'2IRD2&!9XL..\?D9)\" !8XO:\?C6'!  !8[^PF4&!   !8`odI,!    !8`niZ<'!   !8Z\\V_V:&!  !8XN;J^T9&! !9XL.1L^S9&!-FaV6(2L^U>,6M[T=)$1IUK6"
    /* K */ "D[_T\?)+DXWF/AciQ6)2KWM:*5Z`A*.=D<.%!3Y`B4=A5(\"  3ZgULG6&!   3[rndO1\"    3[qnj^B+\"   3ZgUR`ZA,\"  3Y_B5I_ZA+\" 5Z`A*0I^ZB,#AciQ6)0J`\\H5D[_T\?)$2JXS@"
    /* K */ "<R]VA*+DWSA-3QgW7'2LVF3''FaL-.AH;)! 'FaP;AG9(!  'Fd`RH6&!   'FiqeI,!    'FhpjZ;&!   'Fc^XbW;&   'FaP=NaW:&  'F`L-2NaV9& 2QgW7(2M`W\?.<R]VA*$2KWN;"
    /* K */ "DSUTK82AOM>)JgtnW<<S_U\?(;bzpM7@PL<,#3]ynNBG@1'\" 3]yt`XN5$!  3]y{um[='   3]y{usmU7%! 3]ytbaokQ5% 3]ynNF]ngN3$;bzpM8C_phO4JhtnW;2GfocHDSUTK7(3JTRC"
    /* K */ "<KNJ:*-@IC5&Cbn^\?*6RWF4&:dw^8.AND1&\"6bv^>>G<+\"  6bwhWUD+!   6bytoiM.\"   6byrlqeD*!  6bwdTcq`>(! 6bv]=Ggq[:& :dw^82NknV8(Ccn^@,6ShcO9<KNI:)'6GLG:"
    /* K */ ";IOM\?-&4FI<*9RhbD-,BTM:),Ijc<,;KH6(\"'Dia\?=MG3%! 'DjhTYX=&!  'DkslodA'   'DktjmoX8%  'DjiQUlnS4$ 'Dib=:YrlM/\",Ijc<,@`reE,8QhcE.-C`hW<9HONA.$,\?ML<"
    /* K */ "@OTQD0*:LL>+B`phI..GYP<)5[vh\?+9KI7)#0Wug@:HC1$  0WulVUO6$   0Wvumm\\:%   0WutjpnS4$  0WukR[qkN0\" 0Wuf\?=]rhG,!5[vh\?-BcsbC,B`phI//HflZ\?@OTQD0%0FRO@"
    /* K */ "4O[P6$$7P[O40FOF2##2FOF0$),*$!!%*,)$ !&($!       %7@2#       *H\\N6&      *HcdQ7'\"    %7IOOL=)    !&*,8MM;+# $),*$'4ENB/$0FOF2##2FOF04O[P6$!%0DJ4"
    /* K */ "9PWH0#(<PN=+3R^D*$.BMA1&*IV8%.:\?5(\" )HV=3\?\?2&   )I]RLE2%    )Igi^E+!    )Iee`R7&!   )IZJKYN6%   )HU90GWL3$  *IU7#0GUJ3%!4S^C*%0FUM;-:QYI2$#.CPJ7"
    /* K */ "5TR0 !';PP:&<fb6!(<W^K1#<fb7(=W^I0# <fd\?>W\\G.\"  <gkV^dJ-\"   <huknhG)!   <ht_YdZ;%   <giC7PdU4#  <fc7$6VdM/\" <fb6 &=]cH,!<fb6 !*Eb_@'5TR0  \".HWF,"
    /* K */ "/OV;&!-DYYE+4_gE((A_hV;'4_gF0>ZfU9'!4_lTJ\\fT9'! 4`umkpa@(!  4az{zwcC+\"  4ayvookV8%  4`scPVkhK.\" 4_kM3<]oaB*!4_gD(*Cbl[>'4_gD(\"/KfmU0/OV;& %5M^O/"
    /* K */ "7WaI,\"/H\\ZC+\?jvW2.IemX:&\?jvY<FdlX:'!\?jxbTcnZ;'! \?j{rouhD(!  \?j}{zzhC(!  \?j}umqqX5#  \?jzfOXokK-\" \?jwZ8;^rcA' \?jvW1*HjqW5#\?jvW0#4VpkJ,7WaI, &<X`M0"
    /* K */ "<N>(!!%3IL9'E]H)!&4ITJ3$E]F(&5JRF3&!E]G.8MSE1%! E_QDV`L1#!  Eec[efL.\"   EhiWU^X>)!  Ed[>7HZR7$  E_K,$/GVH0$ E]G( #0GTG1$E]H)  $4LVH0<N>(!  &4HK5"
    /* K */ "@O;$ !':OK4#K^C&!(<UYD,\"K^D'(=UWA+\" K^E0\?UU\?*!  K`OI\\[\?(!   KfcbjZ7#    KjgY[^J/\"   KeT9;S\\F-\"  K`F(%9T[D,\" K^C& &<X\\D+!K^C& !(@\\]B*@O;$  !*BUJ0"
    /* K */ "EVE+! %7Q[M4QiR.!%6Sg`E-QiR/&7Rc[C-#QiT7:UcV>,\" Qk_O[la\?(\"  Qppipu`;%!  QrvhcmjM0#  QpiMARhcH/# QkY5'4Rh`C)!QiR.!%8UfW9&QiR.!!'<]hS6EVE+! !,H]V<"
    /* K */ "K_P1!\"+BYYC+Zt`7#+C`jW9&Zt`8-DaiV9& ZtbCGaiU8&  Zuk\\fq\\:%   ZvwrwuZ6#   ZwxlhpiK-!  ZvlNDZodC*! Ztc:)=^o_>' Zt`7\")DdoZ9%Zt`7!\".KinU5K_P1! #1L_W<"
    /* K */ "1GA*!!(<NH3$5SJ,!&9RT@,\"4RI,&7NR\?*\" 3RI18NP=*!  3ROBRY@(!   4W`[e];$    4Zh]\\^I.\"   4W[C>PWC,\"  4SM/'8RV@*! 4RI+!'<UU=)!5SJ, !)@VS;(1GA*! !+ANB,"
    /* K */ "1NJ- \"*=LC/#6\\X1!*@UT\?*\"6\\X2(<VWA,\" 6]Y9;QUB,\"  6^`MVZA*\"   6`lcg[9$!   6an_]]I0#   6_aD\?RYE,\"  6]Y3':TW@+\" 6\\X1 (\?WV\?*\"6\\X1 \",F\\V<'1NJ-  #1HSC*"
    /* K */ "9XW8#!+BXU=(Akj\?%*B_gR5$Akj@-@^gT6% AkkHC\\gT7%  Akp\\am[:%   AkyqtrW3\"   AkymgmdD)!  AkrTEXk]=&  AklD,<^lW6# Akj@%*EdiN0\"Akj\?$\"/MheG+9XW8# $5O\\L0"
    /* K */ "AX`V>( \"2KR@:XhU8&!&2AD7*G\\D(!&49.'%&CY@$&6FA+  &C\\J3=RL4%  &CdcU\\fO.\"  &Ckue`j_@(  &CgiNEZh[>)!&C^M0):Uf[:$*G\\D(!&8UbG*:XhV8&!(DbX:AX`V>( #8UXA"
    /* K */ "=SXG1#%8LL;*8YcF+#*@NB0%/R^=%)8B9)! .R]>,9B9)!  .R^FCPB+!   .RcUWaK-!   .RgWN^]A(!  .RbG4G`Z;&  .R^=&0McT4# /R^=$$5TaK.\"8YcG+\"%;Y^F0=SXH2$ )@SN;"
    /* K */ "@LQSI5)4HNH9>QflV7*:SXI6)=bnO1-<IA0& 3^lP=AD:+\"  3^rd^]K0\"   3^wvuoW6#   3^vqnqjO2#  3^o[RetiJ+  3^kM=Uqv_:$*=bnO7B_soS4>QflV91D_mdG@LQSI5'-\?OQB"
    /* K */ "EWYP\?+&6LPC/GjpY;()\?TO;*=hqP/'4CD4'\":fpP59D>/$  :fsZNVP5#   :gwjfm_;%   :gxh`lnS3$  :fsWDUnkM0\" :fpO1:[qgH,!=hqQ0*AcscC+GjpY=*-Iho\\>EWYQA,$1IXUC"
    /* K */ ";LQL<)%4FH;*:Zl]<')@RI5&1Wq]4(8HE2%!/Vp\\9:JD0#  /VqcOWW:$   /VsnfnfC(   /Vsm_ir\\9$  /VqaDNloR1\" /Vp\\54VpiH+!1Wq]4&<_rb@(:Zl]='*DdjU8;KQL=+#.CPL;"
    /* K */ ">VL.!!(=QL4$GhZ2!(=VYC,\"GgY1'<UXB+\" GgZ8<UXB+!  GhaNZaF+!   GkofmeC(!   Glrb_eW8%   GkfF=TcR3#  Gh[3&9V`K/\" GgY1 '<X_G,!GhZ2 !(@]^D+>VL.! !+DVK2"
    /* K */ ";YeT5$*AZ_L2Dl{e=+<[qgF+Dl{eC>XomQ0\"Dl|jTZnoX9% Dl}ulqu_='! Dl~|z|vZ6$  Dl~{xyygE*! Dl}tffst];& Dl|kLF_tqS2#Dl{f\?0FgwiH,Dl{e='1Qov_:;YeT5#%8TcX:"
    /* K */ ">Z_F*\"0J^]F-HotS/,Ihr_\?(IotS6BdrbA*!IouZK^qdD+! IoxjgrkJ-\"  Io|yyzhA&   Io~{xypR1\"  Io|obiuiG+! Iow]BLku`<& IouT13UqqT3#IotS.%;_ukK->[_F*!*C]bO3"
    /* L */ ".LT;%       2[fC'       2[fC&       2[fC&       2[fC&       2[fC&       2[fC&       2[fC&       2[fC&       2[hI/))))(%\"2[n]LHHHHF9(.M_]XWWWWTC+"
    /* L */ "3Tf[>&      9e}oH(      9e}oH(      9e}oH(      9e}oH(      9e}oH(      9e}oH(      9e}oH(      9e}oH(      9e}qQ60000,$9e}xhZVVVVH.3Tfeb____^N0"
    /* L */ "3UgaK.!     :g~wY3!     :g~wY3!     :g~wY3!     :g~wY3!     :g~wY3!     :g~wY3!     :g~wY3!     :g~w\\7'&&&$!:g~zgNCBBA9):g~}wnjiiiW44UgggfeeeeT3"
    /* L */ "'@P>'       *J`H)       *J`G(       *J`G(       *J`G(       *J`G(       *J`G(       *J`G(       *J`G(       *JaK.''''&#!*Kf\\JEEEE\?1$'@Y\\WUUUUN8%"
    /* L */ "-KbaK.!     1[xwZ2!     2[xwZ2!     2[xwZ2!     2[xwZ2!     2[xwZ2!     2[xwZ2!     2[xwZ2!     2[xx]8'&&&$!2[xzgNCBB\?4&2[x}wmiiidM.-Lbgfeeee`K-"
    /* L */ "2K]_S@.$!   -DalX;*#!   \"0QdL,\"!     +MbI)       +MbI)       +MbI)       +MbI)       +MbI)    !  +MbI)  \"(,'\"0QeN0)).\?G5-Dan`MHHM]]=2K]b^YXXY^T6"
    /* L */ "\?WdgdYB*    9Xt~uZ;'    *In~pL,!    'Fn~oJ)     'Fn~oJ)     'Fn~oJ)     'Fn~oJ)     'Fn~oJ)  \"$$'Fn~oJ) !(54*In~pL.&'5LH9Xt~u]ICDP`Q\?Wdgd]VUUXYF"
    /* L */ ",\?S[Q>,\"    &4QbN3'!     &CXA%       &AW@%       &AW@%       &AW@%       &AW@%       &AW@%       &AW@%   #'% &BW@&!!!,80'5PaO:667BL9-AS[TKIIINL5"
    /* L */ "0I]]M8(!    *DffG/%     \"7^^8#      !6]]7!      !6]]7!      !6]]7!      !6]]7!      !6]]7!   !\"!!6]]7!   &,(\"7^^9%##$1>4*EfgM>==>KR<1J]_VQPPQUO6"
    /* L */ "@RZafcS9&   7DRl|pO2$   %':azh<$!     3^zg8       3^zg8       3^zg8       3^zg8       3^zg8       3^zg8  #)(%':azh=((1A=7DSl|pUGGP]O@RZafc[WWZ[H"
    /* L */ "5HXc`P;)!   ,=ZunM1%    !,OqjA%      ,Nqj@%      ,Nqj@%      ,Nqj@%      ,Nqj@%      ,Nqj@%   !  ,Nqj@%  \"&&!,OqjB'##)64+;ZupR>::BNC3FXcaVOMMQR@"
    /* L */ "8O_fbVB+!   .Gj|sU7&    !7b{oH)     !6b{nG(     !6b{nG(     !6b{nG(     !6b{nG(     !6b{nG(   !!!6b{nG(  #*+!7b{oH*\"\"+<<.Gj|sV@:;CRI8O_fbXPNNRSC"
    /* L */ "+DW[M0!     )=LOD-!     \"'+,)#                                                                              \"'+,,,,,,+'\")=LOOOOOOL=)+DW[[[[[[WD+"
    /* L */ "-BW]Q<)!    ':[iP3%      .SdF'       .SdF'       .SdF'       .SdF'       .SdF'       .SdF'   !!! .SdF'   %,) .SdF'  !/\?6':[iR9445DR>-BW^TIGGHOO8"
    /* L */ ",I_R1!      0Wtc7!      0Xuc7!      0Xuc7!      0Xuc7!      0Xuc7!      0Xuc7!      0Xuc7!      0Xuc7\"!!!!! 0XuiE44442+#0Xvtd\\\\\\\\WC*,Jaebaaaa\\F+"
    /* L */ "6WaJ,       =ivX0       =ivX0       =ivX0       =ivX0       =ivX0       =ivX0       =ivX0       =ivX1!!!!!! =ix`A44444/&=i{qc]]]]]O36WfebaaaaaS4"
    /* L */ "/J_]F/$     0UtqO/\"     .StqL+      -RtqL*      -RtqL*      -RtqL*      -RtqL*      -RtqL*    !!-RtqL*   !$%.StqN-###%++0Uuu[C<<<=;//J`cZRPPPMA."
    /* L */ "6M`d[H3%    .Jmxa\?*\"    $>hvY1      $>hvY1      $>hvY1      $>hvY1      $>hvY1      $>hvY1   !#$$>hvY1   $.0$>hvY2!!\",@\?.JmxbD889ETF6N`d\\QLLMRR>"
    /* L */ "                        288888888882UggggggggggUg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gUggggggggggU288888888882                        "
    /* M */ "G`_F*  \"&9QGTutS.  ':ViTTogQ:(!,MmrTTcNMQ9&1PnrTT]AK]B0<HYiTT]>@QECNCE`TT]:+9KZ[B\?]TT]7 0R`N5<]TT]7 -IL5%9]TT]7 %..% 7]TT]7      7]TGN1      2NG"
    /* M */ "UgU2  )C^ggUg~g8  ,Or~~gdr^@,#,Or~~g^[LRC,2Ol{~g[OC[O8CO[r~g[OC^[O[OIi~g[O@\\lnlOCg~g[O8IgxrOCg~g[O/0I_^C@g~g[O,#,55,:g~g[O,     8g~gLC)     2UgU"
    /* M */ "Ug^C)  (@ZfUg~uU0! .Rr}gg}u\\:%#6Yt}ggxk^H,+E\\jxggq\\ZQ34SZ\\qggnRRV@@XTSnggnLEWXUVHMnggnH7NhfN9HnggnF.CffB.FnggnE*5NN5*EnggnE(&--&(EngUZ<%    %<ZU"
    /* M */ "AY[E+! !/MZEOqw^8# %=dpQQszhE(!,KhkOQpqeO1$8S]]KQneXS:,DUOPHQm^OVH9MQDLGQm\\FSWOVH;JGQmZ;F`fZ=4IGQmZ47ZiS10IGQmZ2*CQ\?(.IGQmZ1\").)\".IGEZK-     +\?>"
    /* M */ "AYP3\"  #6SZAKlfC(  *HjlKIedL0!\"3PdcHFYVO:$%<ORVEFRIME,-FKDODEP>CL78LA;MDEP8:NFFL75MDEP62NZWH.3MDEP5)C^[=&2MDFP5#1HF.\"2MEFQ6\"$+*$!3NE=E1!    !/C="
    /* M */ "KaW9$  (@[aKYvnJ* !0SrvYYtoT1!%<ZjpYYmeW;%-KXXgYYeUVI/7UQKbYYaHOV\?CUFBaYY_\?F]UPM7=aYY_<;\\h^E,:aYY_90McZ;&:aYY_8&4C>,\":aYY_7!$('\"!:aYKP2     !3QK"
    /* M */ "LaX:%  #7VaL[vnM-! )GkuZZrmY8#\"3ShmXZja\\D(&@Y\\bVZdRWP1/NWM[VZaFLW\?<VOBXVZa\?=URQXA9WVZa<1NcdS35WVZa;)AbdF*4WVZa;$0GH2#3WVZa;\"$**$!3WVKQ4\"     /JH"
    /* M */ "L`U6#  #7VaLYshE*! (DhtZWibP4#!1K`jXU]TU@&%<NQ^VUVHSK--IOFXVUT>IQ;:PI\?WVUT6:SQNP;8WVUT20OcaL/3WVUT1(Db`A'3WVUU2$4IF0\"4XVUW4\"&,*$\"6YVHJ1\"!!  \"2LI"
    /* M */ "IVVI. !/IVVI`vv`5!$:bvv`g~~kC+0Ko~~gg}zp[DF`rz}ggzldf]^gdlzggw\\OfppfO]wggvWE`vt]DWvggvW=OgcH:WvggvW58JE02WvggvW1&,*#0Wvg`oR.    .Ro`IR@)    )@RI"
    /* M */ "N`_M3#!)AYbQczygB'#5Yu{df~~rR0'@g{~ff~}xc@3Nny|ff}yskSH^lkuff}oafgcj_Vlef|iOZquiKGhef|gFNow_<@gef|fABbkO2>gef|f=1FM:)<gedze;&*,'$<fcPaR3\"   \"4RP"
    /* M */ "KYVE,!!,EVYKawua<$$;auwag~}pL++Lp}~gg|yt\\78\\tx{ggxmmfLLeklxggua]hddh[`ugguYKbttbKXtgguU>UttU>UtgguT6BccB5TtgguT1/BB/0TtgaoP-#('#-PnaKS\?)    (\?SK"
    /* M */ "G`_F*!$2La`GTutS.\"1MiyuTTutS.$=dy}uTTrnR4)Bk~~uTTi[OF5Ck~~uTT`GL\\PSp~~uTT]AKkolry}uTT]AKp|m_iyuTT]>@ar`HYvuTT]:+@ZR>TuuTT]7 )<<7TuuTGN1 \"''-G_`G"
    /* M */ "9QJ1$!  *EP9AfgM2#  -Q`AAgmU6$\"):PS9Ac\\=)\"%;SN8(A`Q-  &D`M+ A`Q1/0+;PB( A`Q7DK802+# A`Q5=LL=)   A`Q/'7KD+   A`Q- &0.$   A`Q-        9PD)        "
    /* M */ "<WZD+  #-BO<EkqT0! *DafEEkrW5$!0VslEEfeTB/$2SnjEE_QLS>09EYcEE[HGYHALCL]EE[F>NNV^HI\\EE[D0\?Tc\\BG[EE[B'2NWE3E[EE[B%'7:-)C[EE[B%!$%\"&B[E<L9$    $9L<"
    /* M */ "B[U8%  &<X\\BMnmL,!!1TspMKilW5\"$<bxpMH]^X\?&)FetnMGRLQH/4M]ikMFN>HQ\?DUS^iMFM7\?WSUVIYiMFM35UdaN\?WiMFM2+Hb^A6ViMFM1$4FD02ViMFM1!$*)$0ViM=B-     ,IWB"
    /* M */ "A\\Z=&  %:X\\ALnoP.  ,MnoMMhhX8\"\"6WjjMLa[YE('BZ_cML]OSO1/NVS^ML\\FHU\?>ULJ]ML\\A<TRRV@C]ML\\>2NccP5@]ML\\>*AbcC+\?]ML\\>%1IJ1&\?]ML\\>$$++$$\?]MAM6\"    #7NA"
    /* M */ "Qc`M0!\"1OacQd|ze>%%@g{|df}}qN--Or}}ff|zu\\9;_v{|ffyqofNOiqt{ffwf`jffjcjyffw^PevudQbyffwZDZvvYE^yffwY;HgeF<^yffwY43GF16^yfeuX1$*)$4]xeR_I,    .L`R"
    /* M */ "BK;(   #2HOALcU5#  )FefJ=`dD( \"3Vqe=,LbP/!'>Zm^5#6VZ<%-@M^Z5 (F\\I.3<=SX5 \"5SS=:64QX5  )EYQ\?.0QX5  #8VZA).QX5+-(/IR;)5W^=@D4+9@1,C^cJ\?C3'+.'*=LOA"
    /* M */ ";@3&!  #/\?F;L_R6%! &>_eLAfiJ-\"\".MoiA6bqW7%%9\\tb65^m_E,)<\\tb55V\\XL84\?Vpb55PICJD=>Olb55O\?5LSB5Hkb56P\?.DRB0Ekb6AZI//733OoiAL`Q5$#'8TheL;E>.# $/\?FF;"
    /* M */ "9B8(!  #.=@6HaW7#  (CYT\?ChiH* !1TdM1:]gT4\"&:X`B&8QZYB(-@PV@&8JKVO56@EN\?&8G\?IVIB;=M\?&8F7:V\\J38M\?&8F4-HXE+5M\?&\?O;)2<3)=UI0FUD-%&%-EXR=8@8*! !)8A@5"
    /* M */ "7D@.\"   (;E:9TZA'  \"4V^@1N`P1! 'Abb<-BSV>%!.F][9,;DSK-%5ETW9,:9IS:.;\?MV9,92:SJ=>8HV9,9//L[O<1GV9,9/'\?\\U5+GV90>3%0FB,,KY<9G>,',*&2NYA7A;-$!!$1AF:"
    /* M */ "9G@,!   *=E9\?\\]>%  #9XZ>6ZgN.  *GbY62P^W:$\"2L^R12HPWH+(9IUO12EDOS71\?AMN12E<BUI>>9JN12E75PZL72IN12E6+D\\O0-IN16I:(4G>)0MR6=PB+',)'8QV>8C;+\"!!&4CE9"
    /* M */ "286.$  $.682EX^M1\"!/L_\\G7SogB'%>ds_>&@fpR0-KlrU0$3Rj`\?8RjpU0\")<\\eMCPcmU0\"&0Md^PJ[lU0\"&*AbmZEVlU0#'(8\\mT>UlU05=:9MYD=\\p_>DPJ:8<3;Vb\\G285,&'&+5882"
    /* M */ "8@9)   (9@@8Le_@&  3XeXEClx[2 %BllH13^zg8 ,Org8 )Fig>'/Log8 \".OgQ9;Ghg8  \";cbLHKgg8   .TgXFFgg8   $@gb<<gg8 11&2VV8CllH1EE,&333LeeXE88( !!(8@@@8"
    /* M */ "3<;/$  '4<:2FabI, \"5UdY@Chu^8#'Bhs\\98YmgF)/JenU05L^iU58K\\iU05DNdbHAFSgU05@@Xj\\I=MgU05\?6GiiJ5KgU05\?08[`@/KgU0=H5-AE22Qk\\9CM:),.*5P`X@27/%##$,7<:2"
    /* M */ "4<;3&  '3;<4HaeS4\"\"4TfbIEkziD('Ci|nG:auoR//Om{i=8Xfm_<9Rgvi=8QUciRIO\\ri=8NHTliXITqi=8MAFhrZ@Oqi=9N>9YfL7Mqi=CXE3CL<7UsnGHXH2/2.9SdbI4:4)$$%-7<<4"
    /* M */ "1;<3&  $0;<2\?YcR2!!.Mc^C8[qf@%#8^vh\?/MejO-*A\\rc8.EVh]83FUkc8.@H_fJ@FMgc8.>>Ph`O@Eec8.>8AcnX9\?ec8.>45WiP1=ec86H;0DS@.Cig\?>MB/190/F_^C182(%'%(3<<2"
    /* M */ "3<;1%  %2;<3D_dO/!!2Re^C\?evd=$%\?exf>5YmjL+-Hcsa55Q]i\\76K[ma55JNbfJBHRka55HDUj`PALka55H;EgnU:Gka55H67\\iK2Fka5>Q=0GQ;1Mnf>CSC.16.4Nb^C393'$%%+6<<3"
    /* M */ "NaS2    #0INIga8    ,Iga0IS@,#  /Plb#,@RC)  &:[^  8[O,   ,O[  2LC)   ,O[  &02-*&!,O[   &8II8&,O[   '=SS=',O['&!#,55,&3U\\=8&     ,IgaE='     /NaS"
    /* M */ "UeS4\"   /OdUg}kD'  !6a{gg~tT1\"\"+Gj|gdurb>%%<_u{f^a^cH**FdlrdZRLaY;6GRVgbYN@YfRDC=FcaYL3EccSC4BcaYK,4WiX;/BcaZP0,GZI.-Gfb_aB-3>4*:XpdS]H-%(&(>WcT"
    /* M */ "LZH,    #,\?CE\\R3\"   )\?L@.BL@*   .LN3#.IP4   ,CC, 'AR='! $,,$ #0EJ7%      !#:TD'        2MI2$       &7E=)    &'%!'44&!%'&=D7'!$$!'7D=IR@)    )@RI"
    /* M */ "@OG0\"  !.DN\?EdcC(  &>`cD<doT2\" ,Nmd;7[j^@&#4Tm`77T]_M-)<Pd]77OPXV93BI[[77MFM\\KACAW[77M@\?Y]P\?:V[77M<2NdV64U[7;Q\?,=SH.4X^;DXG/.71*<[aD\?LA.%&$'9KO\?"
    /* M */ "ANB+   !-DOAA[V7#  $9XZ@2R^G*  +G^Q2*CWR5\"\"3Q_K-'4FSA((9O[K-&-6JL53\?FRJ-&,,>QE>A\?MI-&,'5SVI;9LI-&,&-L^M13LI-+2*&9J@+3NM1;E7''/-*:TW\?\?I<)!\"#'7IN@"
    /* M */ "9XgZ;%!%2JR9Ak~mD&#2MgfAAk~qR6+@exjAAjxrkY\?GgxjAAfg^lo[OUgfAAbVBPfkWDVbAA`Q1/E^S<Q`AA`Q- ,@=5Q`AA`Q- #('/Q`AA`Q-    -Q`AA`Q-    -Q`A9PD)    *EP9"
    /* M */ "9Xg_K7,;ZgX9Ak~whN5Dm~kAAk~}yb@Hn~kAAk~~~mPSp}kAAk~~~uedoxjAAk~{spqjclgAAk~t[UcZHYbAAk~oK:C=5Q`AAk~nF+)'/Q`AAk~mD&  -Q`AAk~mD&  -Q`A9XgZ;%  *EP9"
    /* M */ "/MO2\" %5M^O/2Y]:$\"-Het^3-ITF3*8Nao]3$/DWM<CELd\\3 #9[]PM>\?^[3 \"/I\\`Q7;^[3 !$2M^K.9^[3   &:H:(8^[3   \"(,'#8^[3       \"8^[3       \"8^[3       \"2OM/"
    /* M */ "<ZeZE.%1NbZ<Em|u^<.BdymEEm}|iD;Vp{mEEm~~nNKfuxkEEm}xiX]nnnhEEmziW\\knfhfEEmx]GYh^ZffEEmxZ\?INAKcfEEmxZ6--/EbfEEmxZ1  *EbfEEmxZ1  *EbfE<ZbK-  (<RT<"
    /* M */ "1R`M. \"1QcS16cu\\4!&=dxc66anY:(.E`p`66\\_RH8;MT_[66WRIUJHPFQW66VMBUXTK<LV66VL9IXS@5KV66VK05DA0.KV66VJ+&-,%+JV66VJ*!\"\"!*JV66VJ*    *JV61I\?'    '\?I1"
    /* M */ "@\\g\\A(#4Oc\\@Kp~sP/,Hj{pKKp{pX;:Wq|pKKpsaWIFXivpKKplQRWST[ppKKpjKPedQOlpKKpjGF]]FGjpKKpjB2==2BjpKKpj\?&&&&\?jpKKpj\?$  $\?jpKKpj\?$  $\?jpK@\\W7#  #7X\\@"
    /* M */ "6V`H, %6RbV6=hw\\6$0Ro{h==fta@*9az}h==`dZI5Bh{}h==ZSQVKQfrzh==WLI]`XTavh==WH;RfZGXsh==WF/=TN@Ush==WE))104Tsh==WE'   .Ssh==WE'   .Ssh=6I;%   +G_V6"
    /* M */ "3T\\B) \"1NbU39drY6\"'Bfyf99]g\\B(0Nfte98USRL5>SZkd98QEERHLPMdd98Q@:R[XGBbd98P=0JbZ;;ad98P<(9MF.7ad98P<$(/,$6ad98P<$!\"!!6ad98P<#    6ad92D5\"    0QS3"
    /* M */ "4VdQ3\"!-H`V4;h{iE(#9^vf;;hwlS2*Gbma;;gpc[A8RZ\\[;;gkUYUPWKNW;;ghHMceT<GW;;gg\?\?afH1EW;;gf;0HL4)EW;;gf:%+,%'EW;;gf9!   'EW;;gf9!   'EW;4UU3!   %<I4"
    /* M */ "2S`K/\"$5PaS28dxeB(*Ghxd88dwmR24Ulvd88cqgZAD\\fpc88biYZWY][jc88bdKTihTMgc88bb@FecCAdc88bb:3HG2;cc88bb8%**%9cc88bb7!  !9cc88bb7!  !9cc82RQ1!  !2RR2"
    /* M */ "4VbL/! ,I`V4;fvb>%$9]tf;;akcL-+H`ka;;\\\\VS98RW]];;[QERLKSJS[;;ZL8K_^M<N[;;ZL0@``A2L[;;ZK,1IJ2-L[;;ZK*%,,%+L[;;ZK*    *L[;;ZK*    *L[;4L@'    (AL4"
    /* M */ "5UcS5&2NbgV5<h{jD/Cg{~h<<h|qQ=Ss}~h<<hyq\\Qdy~~h<<frhgipvz~h<<df[jwohs}h<<a[I\\naYm}h<<`W;ERGJj}h<<`W404/\?h}h<<`V1$$$<g}h<<`V0  #<g}h<5PI,  \"5VfV5"
    /* M */ "A]gaK5:Teg]ALq~yaCHj}~qLLq~}jLNn~~qLLq~~rZ[s~~qLLq~~yooy~~qLLq}|{z{}~~qLLqzrpw{|}~qLLqvdZbhmx~qLLquYCBFRm|qLLqtU4)*>d{qLLqtT0!\"8azqLA]_G,!\"2Qd]A"
    /* M */ "4Vg_F*)C^gV4:h~x\\42Yw~h::h|xfCAcw{h::hwohWUfluh::hrcfiie^oh::hpZ^qs]Tlh::hpSNfhNKkh::hpM:GH9Ekh::hpK-***Bkh::hpJ*  %Akh::hpJ*  %Akh:4V\\@'  $9XV4"
    /* M */ "3Tf`H+,I`fT39f}x\\65\\x}f99f}zeDEfz|f99f{wkX[mtyf99fwpmkmkisf99fuggtsa]pf99fs]XlkSTnf99frUDNOANnf99frQ2--/Knf99frP,  )Inf99frP,  )Inf93T^D)  '\?ZT3"
    /* M */ "UaI,   !/KaUgwZ4\"  &=axggygG*  .PnzgcqlY4  5\\nqc[[[\\;#'A_[[[WNLXC.9V`LNWWL\?NN>H`U\?LWWH.>YVZ_A.IWWG(8cqn\\5(GWWG(6bwmO.(GWWG(.Pg]=&(GWI=&$5JF/!&=I"
    /* M */ "HUC*!  !%6JEVm[7#  !0QfTWriF*! \"8brWTicP4# \"7]oVQYRT@&\"*9NaSPQEOG,&8EFUQPP9>D3(7CAQPPO1/\?<2317PPPO0(<LM@+1OPPO0&:T`M.0OPPO0#3NWC*0OPCC,!)8;.#,CC"
    /* M */ "U_H.\"   %;YUgzc=%  \"/Oqgg~oK,\" %<]sdg{pY:%!+F_f\\gsc[D)$5PVTUglUTK1)\?RFFRgkNPT=2EN7>QgkHEUKCOJ1<QgkB8OYYWB+<Qgk@/GahU5$<Qgk@):YdL+\"<QUX8$,CJ8%\"5E"
    /* M */ "UgW5\"  \"/KaUg~mD&  %>e{gg~tR.  +Lq~ggxo]8\" 4Zqzggl[^I)\";ZaogggN`]4)IZRhgggFU`;5XWIgggg<@]LFXC=gggg84Zeb[88gggg8)ImrX28gggg8\";hlC&8ggUU2 2UU2 2UU"
    /* M */ "Q\\C)   !/K_QbsX3\"  %>dxb_sb@&  *LozbXfcM- \"3VqybQV\\X8$&\?YfrbOJN\\H+.MYYlbOC=VQ4:USNibO@3LWDIWFFhbO\?,B[ZYQ9AgbO\?(5TicG.\?gbO\?&*Ih_<(>gbC7$%:PH.$7VQ"
    /* M */ "P\\E*    (B[P_qY4\"  !2Vp_Zk`A&  %>^l[Va_N.  ,K^bWUWVV9#\"6RUXUUQIVF)'ASIQUUM=PQ31LM=MUUM4DVB@SD4MUUM.7TSRS8.MUUM,,I``J-,MUUM,$<`a>%,MUHA)!0KM1!)AH"
    /* M */ "P_K.!  !,I^P`vb:#  \"6]t`^viE(  &@ft^\\ngQ1!!.Lfm[Zc]Y>%#:V^cZYZO[L,)GYR[YYWDTU52QUFWYYV:HYFCWJ<UYYV48V[ZV;4UYYV1-MhhO/1UYYV1&AfhD'0UYKH-\"3PR6#,HK"
    /* M */ "I`Z>)\"\")>Z`IVvtX9&&9XtvVVvzjI++IjzvVVv}rQ--Qr}vVUrwqT0/RpwrUTfdhZ<8UgdfTRZQ`gVRb_QZRQUDUlpojUDUQQS:\?^vv^\?:SQQS40PrrP04SQQS2+LppL+2SQDF-'@\\\\@'-FD"
    /* M */ "UggU2  2UggUg~~g8  8g~~gg~~g8  8g~~gg~~i<%+El~~gg~~oL4@ax~~gg}|u^DMly{}gg|smeMNegn{ggye[c[[_P]wggwZLerrcGWvggvWFd{zbEWvggvW@XpkP=WvgUaI4@SM50IaU"
    /* M */ "UgaK0\" (A\\gUg~{f\?%!-Or~gg~}oJ*$7Zs{fg{vnV3(Abmrdgwjh_<.KechaguaaeJ=XbVb`gt[Uf_R`XF\\`gtUE_mefP=Y`gtR=UqtfF9Y`gtR7Imw_84Y`gtR0;dsX11Y`U_F*0P]G+-KP"
    /* M */ "UfU6# !0PdgUg}oK* $<e{~gf|wZ2!'Ek|}gcvuc<$+Lktyg_hhgG+4Uffsg\\YTeV9B][YogZPC^bJR`NPogZM7Pe]c_DKogZM0CepnX;IogZM-9avkI3IogZM,0Toa;-HogKB((@VL/'>[U"
    /* M */ "Te^F+  *D]eTf}w\\4!!3Zv}fg|yf>$$>ey|ggxsjL+*JjsyggsgkZ42Vigsggn[eb@\?_bZngglQYeQQeXPlggkIKeefeKIlggkD\?asr`>DlggkB6WutU4BlgfkA.HmnI.AkfTW9'7UV8'9XT"
    /* M */ "0MJ-    -JM05\\[6#!  1X[55^gK1$  1X[55aveB'\"*\?\\X35b|oI)&\?Z^K.5aykH+*HaR7&5_mYG6.CVB)!5]^EIM>@E4$ 5[X\?QeYD3&! 5[X\?QliL,   5[X:\?XbL,   0MJ/)7F>(   "
    /* M */ "=YZA)!+B[eZ=GmqQ/#2Tr|nGGnw\\8&7]w}nGGnzeA+;bz~nGGn{lJ3Di|~nGGktkS\?Rq}~nGFb__]R_sz}nGF[LPfjgelynGFYEGhvfQ[unGFYB@aucHUtnGFYA:[rcHUtnG=K81I\\R>H_Z="
    /* M */ "<QF.\"  $4LS<EgcC)  *HgiEElsT/  0VtlEEmx[2!!2XtkEEioX9&'9RgfEEb\\PE36JNV`EE]MJQ\?DXKK\\EE[HHYJJXFH[EE[GBWSON<F[EE[D4GYVA0D[EE[B)8YX7(B[E<L9$.II.$9L<"
    /* M */ "AZT6$ !(=Y[@KolH*!#5WtpKKosU2\"%\?f{pKJjp\\9#(Ej{pKH^a\\D)-MivnKGTNXP46P^llKGQBNUAFSRdlKGP;BVSYUKalKGP79XhgPD`lKGP40QniG>_lKGP3'Cd^<:_lK=D.\"4MH.2PY@"
    /* M */ "=Z\\B)   ,IT=GnsR.  \"6ZgFGnwZ6# 'AbgEGluaA( -Ia_CGij[F,\"3LWT@Gf`SL5+@PON>Ge\\OSD6FKDI>GeWCMLAIB:G>GeU:DSSM:6F>GeT4;YdN12F>GeT11SeK+/F>=TG+*BQ>'+=7"
    /* M */ "@[X9$  !/MW\?JpqM+  #;dmJJnv\\5! )HmnIJinbB& 2XrkIJbaaN-\"8]ngIJ_TXV6*C[bcJJ^KJZE8PXV_JJ^F>WTKWNM^JJ^D5PbaZBG^JJ^D-EgmU9E^JJ^C)9`iI0D^J@O;%,HR9(;O\?"
    /* M */ "<VN/!  !/MV<Ejc:#  #:cjECecC)  (AceCAYYL3\"!0HXYA@QPQ=%$9LMP@@NGMD+)AJEL\?@M>CJ65ID>K\?@M7:NCBM;8K\?@M42LQQL24K\?@M3*D\\]F+3K\?@M3$9Z[:$3K\?8A/!.GG.!.@8"
    /* M */ ">YS4\"  !1PX=GliA&  %>flGGklM-!!+IjkGGefT6\"\"5RgeFG]ZVB'&@W]^FGXMSN0,HSPXFGWEJT:6MIFVFGW\?\?SHEO>\?VFGW;4NWWN4;VFGW:+EacH,9VFGW:&=`a>'9VF=I3#1JI0\"3H="
    /* M */ "0Qe[\?&!'7PN05b|oI)%8Um_55b|oI)(Ejya55b|oI))Io|b55aveB')Io|b55^gL5)*Ejya55\\[=:;/8Um_55[X>LYD4\?^]55[X@UofH<X[55[X\?QpsU@X[55[X:\?\\lU@X[50MJ/)<RH8JM0"
    /* M */ "C]dR3\"\"3Se]COr|e;#%@i}rOOr}kC&*Kp~rOOr}rQ/1Vu}rOOqzv_:;^sxpOOnspcFHcjpoOOmhabV[d^hnOOlaTcklaQcnOOl]LbwsXF`nOOl\\F[xqO@_nOOl[=LnjE<_nOCYL17SR52OZC"
    /* M */ "@\\eT4\" (A]\\@Kp}jC& 0UupKKp}qO,\"7`yoKKnyrX2'BeskKKmqj]=0NcdcJKli^`I;V^V\\JKlcR]TJ[VMZJKl`IW`_`KFYJKl`ANjra\?@YJKl`<DkuX5>YJKl`8;bmL.=YJ@YO1/JT;'6K\?"
    /* M */ ">[aJ,  -Lb[>Hnx\\4!\"7_ynHHmwb<%(CgwlHHjqgI-1RlriHHegfW7:]ihfHHb[]^AC_\\[bHH`RR^MN^OP`HH_MI_^^^FL_HH_KB^nlZ\?J_HH_J;VrnN6I_HH_H2Gie\?.H_H>O>)4PN1'>O>"
    /* M */ "B]cN/ !0Nc]BNr{d:##;d{rNNq{kD''Ek{qNNnumP-.RovnNNjkk[66\\mmkNNgbdaBA`eeiNNg[XaQR`Y^iNNgUK_dd_MYiNNgRB[ppZDViNNgQ:QrqO<UiNNgP3DlkC5UiNBUD+5TT5.HWB"
    /* M */ "5B>,!  !*<B5;Z\\>&  $9YZ<6ZgN-  *Gd]82O_W8\"\"1L`X61FRYE('9JYV61AETP1/\?CSU61@;JXA:\?<OU61@4=XUH95OU61@11QbP20OU64D4*E\\I+0QX89H:)6G8'4PV<4=5((.(%1>A5"
    /* M */ "/O^M5% \"2OM/3^ugH+!$;`[33^ysT0&3I`U13]tmW;4HXSA*3\\hURPDHL;*#3[`CI]N92)\" 3[^=;TQ7&\"! 3[^:,=E5%   3[^8#',(\"   3[^8\"       3[^8\"       /MO2\"       "
    /* M */ "4UbM/!!-KaU4;fwd>%$;`wf;;cpfM.+Ieqc;;`e^W<9T_ga;;`]PYOMXR_`;;`XBSbaSEZ`;;`W8EefF:X`;;`W23OP53X`;;`W0%/0&1X`;;`W0 !! 0X`;;`W0    0X`;4PI,    ,JP4"
    /* M */ "<ZbM0&:YggZ<Emyb>-El~~mEEm{nQ9Fl~~mEEm}zfHLm~~mEEkwwpZXo}~mEEeffqlflw|mEE_TUpxh]kzmEE\\JKny`K_ymEE[GC`iQ@ZxmEE[D4@E99ZxmEE[B(&'%3ZxmE<L9$   -LbZ<"
    /* M */ "0RdY>+'8VdR05b{tZ<8Sp{b55b{{iIGey{b55auulSSluua55\\ebkffleg]55XUNgvwjSXY55VN@Xps_EPW55VM5\?TWF8MV55VM.*46-/MV55VL,\"##\",LV55VL,    ,LV50IA(    (AI0"
    /* M */ "8Xg`I,(>ZfX8\?j~x]5-Nq}j\?\?j~|f@7Yv}j\?\?j}{pTHasug\?\?jzsrh^gfea\?\?judgqohXW\\\?\?jqZ[ru_FO\\\?\?jpSPkqS9J\\\?\?jpO@RYB2I\\\?\?jpK0/2+,I\\\?\?jpK)   )I\\\?8X\\@'   '\?M8"
    /* M */ ">[g`I.,G_g[>Ho~w^;9[w~oHHo~{iKJh{~oHHnzxp]Zp|}oHHlpinkipu{oHHkgXesrhguoHHjbKXrp\\[roHHj`CIbbOTpoHHj`=6EF\?PpoHHj`9'**/LpoHHj`8#  *KpoH>XP2\"  '@\\[>"
    /* M */ "9XcQ4##6TeX9Ak|jD(&Ci|kAAj{rT31PnzjAAjxsdFD\\jrhAAiqhg[Y^ZhhAAiiU`ml[MbhAAieHTooREahAAieA\?WV<<ahAAie<,54)7ahAAie;$##\"7ahAAie;#  !6ahA9WT4\"  !1QV9"
    /* M */ ":Yg^C)(A]gY:Cl~vX31Ut~lCCl{wc@>aw|lCCkvphQOgrwkCCkodicageqkCCkiWerpcWkkCCkfK\\vv\\MhkCCkeDOnmOFgkCCke>;QQ<@gkCCke9(..)<gkCCke8!  \":gkC:XT2!  !4UY:"
    /* N */ "8XbN2\"  *EP8@jygC'  -Q`@@fogT6$ -Q`@@a]U\\L.!-Q`@@_RAW]>&-Q`@@_P5E]Q30Q`@@_P.0M]H8R`@@_P,#:\\ZFU`@@_P, ,J]Y`b@@_P, #4Qgpf@@_P,  &\?cxj@8PD)  \"/K`X8"
    /* N */ "6SaV='  $9I7>gzqT2\" &BW\?\?iztdE) &BW\?\?iuheW4!&BW\?\?inUV_E)'BW\?\?ilJCZX9*BW\?\?ilG1G_M4DW\?\?ilE(5W\\FKX\?\?ilE'(B\\[[\\\?\?ilE'!1Qgnd\?\?ilE' '>_uh\?8WY<% !,F^W7"
    /* N */ ";YbM/!  ,JT;DlzgB'  0XeDDitlV5# 0XeDDfe_aJ+ 0XeDDe[J\\]=%0XeDDeW:HaR12XeDDeW22S_D8XeDDeW0&>]XFZeDDeW0!-L`[dfDDeW0 #7YkriDDeW0  )DgylD;TI,  \"0LaY;"
    /* N */ "HafaM0!,H`aHVv}yc=%/VvvVVv~}qR11VvvVVv}{xiG8VvvVVv{tqqYBWvvVVvyg^kfT`wvVVvv[GZmlp{vVVvuU7Efx|}vVVvuU24Us~~vVVvuU0'Ag{~vVVvuU/\"2Tp{vVHa`H+!'9ScaH"
    /* N */ "A\\eW<& /Pd\\ALp}sU2\"4`{pLLp~{hD(4`{pLLp|{tX46`{pLLoumqiG>`{pLLniVap\\Kc{pLLmcDJik^k{pLLmb<7Xprv}pLLma9+Dhz}~pLLma9$1Ts}~pLLma9#&\?g{~pLAYQ3\"!0Ocg\\A"
    /* N */ "Odg]B) -KacO_z~w[5\"1Ywz^_z~|lH)1Ywz^_z}|u\\74Ywz^_zystlL=Zwz^_zudfrbL]wz^_zrVOipbhxz^_zqP>Wqtu{z^_zqN3Bfy}~z^_zqN-0Qq}~z^_zqN+$;ay~z^Od]C(!,H`gcO"
    /* N */ "H`g]C*! /O]HUu~w^;&!3^qUUu~}pQ2#3^qUUu~|weC)4^qUUu|smlX77^qUUuzgYeiL\?_qUUuyaHVl^NcrUUuy_=AakfpsUUuy_70Pmx{uUUuy_6'<_x~uUUuy_6#+Kn}uUH`cO0!$7Vf`H"
    /* N */ "Iaf[A) '\?\\aIWv}uZ6#)JpvWWv~{lI*)JpvWWv|zu^9,JpvWWvwmqmM6KpvWWvq[^obGPpvWWvnMGcn][rvWWvnH6OmolwvWWvnG,:`vy|vWWvnG(+Ln|~vWWvnG($8\\w~vWIa[=& )C]gaI"
    /* N */ "*GYR>*!$:RF*.SpnV4!&CbS..Ssze<$&CbS..SswhK3+CbS..Sld[]N4CbS..SfNHc_>FcS..SbD;\\bJRgS..SbB4N^]emS..SbB-9OiwsS..SbB''\?fztS..SbB%!4WpqS.*FR:$ +\?SZG*"
    /* N */ "+GS=)\"      .TjW;'      .UndI.!     -PdXF6'!    ,KVB=B5%    -NV<7JC,!   .S^>-;B4&!  .T_>%+<B6&  .T_>$$6KJ7*#.T_>$!+@QR@).T_>$ #/KaP-+GP7# !&;RG+"
    /* N */ "+GZP7%  .HE+/UrkK.\" 3UR//UqmY>' 3UR//Tf][N0!3UR//S\\IQX>(5UR//SY>@UP78UR//SX7-GZI>VR//SX5#8WTIYR//SX5!,EU[dS//SX5 #3OjoU//SX5  (AdpU/+FJ0  \"/HXH+"
    /* N */ "0Q^I.! %9UP06`tb\?' &Cia66\\mhR3#&Dja66VZZ\\D)'Dja66RKEYT5)Dja66RF5JZF1Eja66RE,6RU@Ija66RE)(BYSSka66RE(\"1O_dpa66RE( &>^rwa66RE( !.Ooza60E;&  %8UbQ0"
    /* N */ "2SbQ4#  0PQ17dzkH*  5`b77cwo[:$ 5`b77cmbbO/!5`b77beNY^\?&6`b77bc@F`S38`b77bb:4S`E>`a77bb9(@^XLcb77bb8\"/Oa`lb77bb8\"%<\\nvc77bb8\"!,Klzd72RR3! $6ScS1"
    /* N */ "0Q^K0\"  ,IL05avdC)! 0V[55_rjT5$ 0V[55\\e]\\H,!0V[55[YHUX:$1V[55ZU9DZL/3V[55ZU22OYA8V[55ZU0%<XSEY[55ZU0!,J[Xc]55ZU0 $7Uhp_55ZU0 !*Fhwa50LG,  #4QaQ0"
    /* N */ "5Uf]E/$ ,HO5;g}weJ- /U^;;g}}y`6 /U^;;g}~~jA(1U^;;g}~~sY=7U^;;g}|upkUDY_;;g}u]YkfYfb;;g}pKDgtnse;;g}nG:Ypw{f;;g}nG/<Ys}g;;g}nG)*Io}g;5Uf[=&&=[fU5"
    /* N */ "IadT9)/G_gaIVv|pU86Tt~vVVv~{iF:Ut~vVVv~~rUFYt~vVVv~~yiZ_t~vVVv~~}wljv~vVVv~zuwxx|~vVVv|m^jz~~~vVVvzbJ[v~~~vVVvy^AMjz~~vVVvy^;:Ws~~vVIacO1*@[ggaI"
    /* N */ "9YbP7% (A[V8Bk{nO/!+NqjABk}w`<%,OrkBBk|uiO0-OrkBBkxkg_B3OrkBBkt]VaT@RrkBBkrTDXbSZskBBkrP7HdfhvkBBkrO/7Yow{kBBkrO,*Giz~kBBkrO,#6Xr|kB9Y^C)!)>VdY9"
    /* N */ ">Zf\\C*!(A\\Z\?Jp}w^:$+MqoJKq~}pN-,MqpKKq}{xb</MqpKKqyqqmO9NqpKKqvb^lcISrpKKquXI`m^_tpKKquU:KkqpypKKquT28]v{}pKKquT/+Jm|~pKKquT/#7]w}pK@\\`G+!*C\\f\\@"
    /* N */ "FZW\?)!\"1K][F\?\\iW8%\",Gb\\\?,E_dN2$#8TK.$2G]_G,\"4PG*\"&/D]X:%4PG*!\"$/JYI06PG*!\"\"$3LWE@RH+!\"\"!&<Z[T[J+!\"\" !.K`hgL+&)($!%5OjmM+:E@1$!&8VfL+DTM8& !':MA)"
    /* N */ "EY_X@*\",DVWEDewt^\?)*C_`D6\\uzqX7'6UU52WjlslN03QR22T[RaqdD;RR22RS<Geq]KVS22RQ41PopaaT22RQ2&;]rsoX22RQ2\"*BavwZ26UU6#\",GjuZ2D`_E,\"\"3VkW1EWWH1# (>QF,"
    /* N */ "FYV@*!%6MVQAIkq\\;&$3N^O9\?eskO.#'AS=&;\\cg^\?($=P7!;SLPaV8)>P7!;P=5ObT:AP7!;P:&7WeRKP7!;P:\"'A_aZU7!;P:\"!/Nel]7!>S>%!%9Xna7!H^M1$!(=YY7!FVL7& !(;C0!"
    /* N */ "J`]E.\"!*>S\\JDjvcB)!%2L\\D7^nkX7$ $=P76TVZ`J-!#<O66OB>W[B*$<O66O=*\?ZZ>+=O66O<$*E_V9@O66O<#\"1RbNKQ66O<# &<Zb`X67P=$!!)A^o`6D\\M5(!!*Fha6J\\UC.\" \"1MN1"
    /* N */ "=QT\?(  )=MM=5QfZ9$ $4GG4*C^dO1\" );;))>KW\\G+!)::))<\?@UZ>&)::))<;0@[S5,::))<;*,H\\K7<:))<;)\"3Q[KC;))<;) %;X`T\?)+=<* !)CacE)6HH5% !.M^G)<JJ<)  #4E:&"
    /* N */ "@UVA)!!*\?QR@9Yl];% %9PO8.NhiS5# -DC,-IZ^`L.!,CB+-GMGX]A'-CB+-GI6B]W81CB+-GH0.K`P=EB+-GH.#5T_SNC+-GH. &=Zf^F+/IK0!!*FeiK+:ST;& \"0QcK*>OO\?*! $7I='"
    /* N */ "M`aP4$!';OWJGgviI.#%3BH\?4Yvv^<&!$()',KjypS5%    %4NkxnS6%    $2PnwmS5&#! !$4SmwnS<.$   %6Snxp\\B)    %4PkypQ.')($!$2OotU/\?HB3%!$9^nT/JWO;'  ,FWF+"
    /* N */ "=GJE5&$1BJJ>CVehQ5(7TjfK.BdxmP40Mnh\? 3^z{jH0Dkb5 3[sytW9Gkb5 3UagqeMQlb5 3OLLcoferb5 3MB5Iftxyb5 3M@)3Ut~|b5.BVI-*Fi{|b5CV_S6(4QioY2=GIB1$&5EJ\?*"
    /* N */ "DVVD-! ';MSCGitbA(!%7T_E<h|tY8%\",JW:9bvxoS5$(GT78YbkxnQ3+GT78QIPlxmO9IT78O<4OlxkSUW78N:%3Rowmi\\78N:\"$7Xrywa7<R=%!(>_v|d7F[J/#!+Eet_5CRH3$ \"/GUJ."
    /* N */ "F\\\\H.\"!(<MO@MpvbB*!&5BC7IlumX7$\"%((%GccggK.#    GYNZodG,!   FT@EcqcE-\"  FT8-EcqbC+\" FS6!,Gdn]B+!FS6 #.Kjs]7\"GV;%\"$9_xh<\"L`N5&!-Jic;\"EWQ<(!$2KN3!"
    /* N */ ">LOB-\" !+@L@:SieF,\"!)BUE+FkwdD+!\"7L<%>cxvbB)!3H8%;Wivw_<%3H8%:KOaxsV56H8%:F8@bvnQGM8%:F1)BdumdZ:%:F1\"+Fhxye<+@J5\"\"/Po|i=:NS@( $6Vob:>JK\?* !&8MJ0"
    /* N */ "6DJ>+! #.<@61KeaB(!\",<>1(Djv]8$ '55('>\\pmO/\"'44''7FYniI-(44''47@`tfF264''440EftdG;4''44(-Iiq^I7''44'\"0Onr]>'(55' $8]vjC'1\?<,\"!(BabA&6@<.# !+>E3$"
    /* N */ "=LM\?*! &6EI=>Zj^>' %6MR>1Qos\\:%!,CH2+HdtqV4#)\?C.+@PbunN/*\?C.+<=GduhG3@C.+;50GhtcIGD.+;4&/NmseZI.+;4$#4WrwlO.1A:)!&<^vsR.>OH4%!(A`hM,=ID5% !+\?I;'"
    /* N */ "=MPB-\" &6FK>\?^odE*!%4KU@4Zvxb\?'\")AM60Smwt\\9$&=I20M[euqS2(=I20JKJcvlL3\?I20ID4FgvgLHJ20IC+.Lmvh\\O20IC*#3UrxpW24NH.!%9\\vw[2\?VP8% '\?`lU0=KH8' !*>LA*"
    /* N */ "G\\X@)!#/CQRCHjmT4#\"*8BC8\?_eXB+!\"$''$=WSSS=)!    =SEGYS:&    =R\?6LZK/!   =R=(5MR<&   =R<#&9LI4%! =R<#!*<LG6& \?T@&!\"+\?SL/ H_O2# \"/MR3 GZQ7%  (=D. "
    /* N */ "8OXF,! (;MN<1Kd[;&!%2>>2$3N[L2#!#%%# %3KUC,\"      %6NS\?)!     !'=VS7$      !-IXH.\"      $4KR=(\"     !&9ML9)!#$#\" !)=RN3\"2<7+\" \"-HQ8#<KD1$  %5\?1#"
    /* N */ "6E=,#   $9L<0BJ@.#  %B[E#.@JA/\" %B[E #->JB1$%B[E  \")<QI-%B[E    0QT5(B[E    *ANC4E[E    #,=JGS`E     !)<VliE#&'%!  0VslE0@E8'  *DafE6MSB*  #-BO<"
    /* N */ "2TeW9$$9WeT28e|kE(&Aj|e88e|pQ3)Aj|e88dytcG1Bj|e88boil[<Dj|e88^`TegLLl|e88\\VBXka_r|e88[S8Gdpsz}e88[S23On|}}e88[S/&<cz~}e88[S.!2Vs|}e82MF* *CZefT2"
    /* N */ ".Mb^F.&7VbM.2\\yyb=)>hx\\22\\y}nH/@hx\\22\\y~sW>Ehx\\22\\y{sfOKhx\\22\\wpbd\\Tkx\\22\\vcLZffsx\\22\\u^APku{y\\22\\u^<@^u~y\\22\\u^5-Ko}y\\22\\u^3$;_wy\\2.M`N/\"+A[bM."
    /* N */ ".M`W;& #6RL.2\\wpR0!#>c[22\\tq_>%$>c[22\\ne`M/%>c[22\\iTTX@*>c[22\\gHCZQ4\?c[22\\gC5P[CEd[22\\gB+>XTQf[22\\gB'-K_cl[22\\gB&$<]ps\\22\\gB&!.Nmv\\2.MU:$ %8S_M."
    /* N */ "5WgaM2#2SeW5<i~zfA(8c|i<<i~}pN/9c|i<<i}|u[;=c|i<<i|wsiMDc|i<<izmfk]Pg|i<<iybQaico|i<<ix]DUosx}i<<ix\\=Hhy|~i<<ix\\87Xt~~i<<ix\\4+Hm}~i<5WcN.%9VegW5"
    /* N */ "/Pd_H.!#5RN/4`{ya<%$=b^44`{|nM.%=b^44`z{s^>*=b^44`xrmiP2=b^44`uf[e_BDc^44`t]HXgWPf^44`sY=Hdfal^44`sY89Vmrt_44`sY5+Dexz`44`sY4$4Vsz`4/P^K/\")A[cP/"
    /* N */ "0Rd]E+!,J_R05b|x^8#0Wtb55b||lI*0Wtb55bzwrZ62Wtb55bujieF8Xtb55br]VeXDZtb55bqUE\\dU`ub55bqS8Kfhlwb55bqR09^rwzb55bqR.,Mo||b55bqR-$;ay|b50R]E*!-H_eR0"
    /* N */ ">VO4$    1H=HifH-\"   7VGGc`S\?)!  7VGGZKJL9&  7VGGV;6MK0! 7VGGV7)BO>(!7VGGV7#/FO:%7VGGV7 %;UK09VGGV7 !-DO@BWGGV7  \".DPW_GGV7   $5RjiH=H1   !(\?ZZ>"
    /* N */ ">YU:&   +HU>HknS4#  /UfHFbf]F,! /UfHEVNUX>& /UfHDP=B[R4#/UfHDO6/L\\I-0UfHDO4$7TY\?6UfHDO4 (@YSEXfHDO4 \".K]XafHDO4  $6RdnjHDO4   '>_vnH;D/   !-H`[>"
    /* N */ "=Z`I-\"   /D;GnzfD*!  4PCGmypZ9$  4PCGlodbM/\" 4PCGkeNY^D+\"4PCGka\?E_Z<&4PCGka70L`P16PCGk`5%8W`F\?QDGk`5!)C^YPVDGk`5!\".I]eaEGk`5! #2QnkG=XP0!  %:XZ="
    /* N */ "=Y\\D,!  #7L=FkqZ;&  $\?ZFFee\\L1\" $\?ZFF]QQYD*!$\?ZFFZDAXV;&$\?ZFFZ@0EYM0&\?ZFFZ>&1MWB.AZFFZ>#&;TU@G[FFZ>#!+E[VV_FFZ># #4QbifFFZ># !(>\\qkF=K7#  \",CZX="
    /* N */ "@[[\?(!  $:O@JnsY8%  &C^JJinfO0\" &C^JJc\\]_D)!&C^JJ`LG]Y;%&C^JJ_F3I_P1(C^JJ_E)3S_G0D^JJ_E'&>\\[CJ_JJ_E'!+H`ZYbJJ_E' \"2QekhJJ_E'  %:\\snJ@O<%   )B\\[@"
    /* N */ ">[cP3# (A\\[>Ho{jH,!*KqoHHn|v]:$*KqoHHjopjO1-KqoHHaVUhbF5LqoHH]F:ThYBOqoHH]C,\?ahWYroHH]C'0PikivoHH]C&%7Wpw{oHH]C&!(Diz}oHH]C& #5Wr}oH>N:$ !';Ve[>"
    /* N */ "D^eU7$  .NZDPs}pO.! 3]nPPr{wdA' 3]nPPprlmX5#3]nPPogWfjJ+3]nPPobDRl`<8]nPPo`:;_lRC_nPPo`6+IifVenPPo`5#4XnlqoPPo`5 'Aew{rPPo`5 !/Qq}sPD[P0  $9Ve^D"
    /* N */ "/P]G,!  '>F/4_r^<&  *HR44ZibN2# *HR44UXTWC*!*HR44SN@OR8$*HR44SK3\?UJ.,HR44SJ-/JU\?1IR44SJ,$8SP>KR44SJ,!)DVQUT44SJ, \"2N_fY44SJ,  &<]p^4/F@)  !+E[O/"
    /* N */ "2TeW:% $:XT28f}rQ/!%Bkf88f{weA'%Bkf88funlV2'Bkf88em[eeD-Bkf88ehKSiX:Ekf88ehA>^fMKkf88eh>.KhaYnf88eh=&7[mktf88eh=#)Giw{f88eh=#\"3Xu}f82TV6\" '>[fT2"
    /* N */ "AXdaM4$\"2KR@:XrvhN.\"-\?D7*Gfgg\\6 #&'%&C\\RWaF+\"   &CYHHa_C*!  &CYD6MaS7'! &CY@(2KUI3%!&CY@$$6S^J0\"&CY@$ +Jf`=%*G\\D(!&8T_B&:XhV8&!'@R>%AX`V>( \"2@3#"
    /* N */ "ESWR>( (<RXH=NaiS3#&:W`G'6WnfI-#.JT8 .Qgi_E+,FO3 .MWTa\\:-FO3 .KNATcI5HO3 .JL8D`ZDLO3 .JK11M]UWR3 .JJ.#3K^hY3'6PO3\"$7Vl[3=N^\\A(!)B\\U2ESWUB* #-@B-"
    /* N */ "=QXJ2$ *AWXB5PkfH,!&>beA%\?cl[>(!4]a8\"8U\\^S6$3]a7\"7JEO]H,4]a7\"7H8:WX=:]a7\"7H4)C\\TI`a7\"7H3!0Pa]ia7\"7H3 %:Vhtc7#8I4!!(@cxe7/FS>& !.Poc78KQA*  $7RO1"
    /* N */ ";NZS8$ '8JQ@4LbfP2#$0HV>(=OZ]I-\"$<N6'9ABT[A(#;M5'9=2A]U4&;M5'9=-.M^J0<M5'9=,$6T]FDN5'9=, 'A^]VR5'9=, !.Mej[6(:>,! #6Xqa64GI7%  'Ad_5;JK<)  !.HK0"
    /* N */ "AZ^K1\"!*<KJ:\?_i`E*!%5HD16PSZW;% +<8&5G\?G_R1!+<8&5E53Q]D)+<8&5E3%:WY<1<8&5E3!)E_UA@8&5E3 \"1O`WJ9&5E3  $7Ue[>&5E3   '@beB&=P>(\" !.M\\B&APD0#  #4C7%"
    /* N */ "<R\\Q6$ '8KM;7TggN0\"#2IL6/GU_`E) )@C-/EFI^Z9$)@C-/D@5KaQ1,@C-/D\?,4UaG4@C-/D\?)&>^]FEC-/D\?)!,Jb]TF-/D\?) #3TjfK-/D\?)  &>alP-7NI2# !+IaN-<NK9'  \"2F@)"
    /* N */ "AXdaM4$\"2N[H:XsykP1$.IbS*GkvtgE,&7VQ&Ccgip\\<&2SQ&C\\QPgiM/4SQ&CYD6Oi_A=UQ&CY@(<epZP]R&CY@$2WomiiT&CY@$&:VkvsV*G\\D(!&8UsvV:XhV8&!(DlvVAX`V>( #8X`I"
    /* N */ "ARZU\?*%3ISO@:Peo\\<(0ITI9'4NiiK-(:C3& $3OcY<,6>-   $3N_U>;>-    #6XiZJA-     +JinaL0!    $6Sjp[6\"     &7Vnb:#&(('#\"(B`^;#9CD=.\"#1MT9#@MOF2#!&6@2#"
    /* N */ "\?PZZH-!*\?MM\?6Sovb\?'&6II6*KnxqZ;'*==*)JghmoV3,<<))J`RXqkF1<<))J]FCcs^EB=))J]B1IiqdUA))J]A'2UsyiG))J]A%'@bxpJ)*K]A%\",EglJ)6SaG) !-M`H)\?PUD+  $7H;&"
    /* N */ "CZbX>'!*\?SUA>auqW6$%9ST:3SenjO0\".II.2IMWkfE*.II.2E<=[o];3II.2D8,DemTALI.2D7&/Mjj\\YK.2D7$#3UnqiP.2D7$ %=`vrS.2D8$ !+IjqS.=QD.# #2QdQ.BRK7&  $5IA*"
    /* N */ "\?S\\V\?(!*\?PP>9Xqt]:%&:RP7-NkvpT2#/HF,,HYcqkK-/GE+,EKI`tfC6HE+,EE6Gis]HLE+,EE.0PnpbYG+,EE,$6XruiK+,EE, &=awqN+-FF- !*GinN+9PP8& \"0ObK+\?PO>*! #4F=("
    /* N */ "4VgdQ3\")E^V4;h~}kF(-Qsh;;h~}vX2.Qsh;;h{xxgA3Qsh;;hxnooS<Rsh;;hvc^ndJUsh;;hv[Lcn[]sh;;hvX>Qnlivh;;hvW5\?fvuzh;;hvW11Vt|}h;;hvW0'Cj|~h;4VaI,!2QdgV4"
    /* O */ "&6LWWVWTF2$ 8SaYKEGNSH1#MdY\?-'(3IUE.UcF+\"  &6NV\?T\\;#   !)E`ORV7\"    %BcVRV7\"    %AbTT\\<$   !)E]JUdH,\"  %6NT<MeZA-'(2IUF-8SbZKEFLSI3$&6LWWVVSE2% "
    /* O */ "%-=MRRSRF3%!2DNJECGQXL2#CWN6('+9SZ>%LXA(! !)DZJ.LQ4\"   $<[[@KN0    #9]gLLO1    #9]iNMT7#   $<\\^BL[E*! !)D[K/BXQ9*(+9RY=%1CONIFHQVI1#$,<NVVVQC1%!"
    /* O */ "\"+:HMKKMI;*\"+BTO@77@OSA*;XW<'!!'<VV:MbL,   !,L`KXfE'    'EdU\\fB&    &AdZ\\fB&    &AdZXfE'    'EdVLbL,   !,L`K:XW;'!!';VV9*BTO@87\?NS@*\"*:HMKKLH:*\""
    /* O */ "\"*;NZ\\\\ZQ>+\")AZbZRQYb\\C*8YcO9..7Nd[:HcU4$! #4UfLTdG(    'FfXZdA%    $=c\\ZdA%    $>c\\TdG)    (FeXHcV5$! $5VeJ8YdP9..7Oe[9)A[b[RRYc]B*\"*<OZ\\\\ZQ>+\""
    /* O */ "!(9KUWXVJ6&!'<TZQJLU]R7$4S]G1*+6N^K-B_S1\"  $9WY9J_G(   !-M^DM]@%    )H`KM]@%    )IaKJ_F(    -N_EB_S1\"  $8XZ:5U^G1)*5N^L.(=V[PHIT]Q7$!(:MUVWVJ6&!"
    /* O */ "+>R_cbbcV9%!B_qsj`amnW8%[vt`H9<SlnU5fzdA+#'9XqmLgvW1! \"*Fmy]gtS.   $>j}dguU/   $>j}dgy^5! \"*Fmy]f}kF,#'9XqmL[vvbI9<TlnU5B_qsj`almW8%+>R_cbbaR7%!"
    /* O */ "!'9OXUTVO9'!%7Ull\\T^gU9&*IkuaB6KkoV94WupM-%<exoRIizlB&!2Vsy_[w}kA% *Jmya[w}kA% *JmyaIizlB&!2Vsy_4WupM-%<exoR*IkuaB6KkoV8%7Ull\\T^gU9&!'9OXUTVO9'!"
    /* O */ "&4KZZX\\WB/%!8RfdSMZhaM5$LhgN4-:UjeG+UlY8%!&<`nW4WiN-!  0Vod@VeH)   /SplKVeH)   /SplKViO.!  0Voc@Rk\\;&!&<_lT2EdhP5-;UjdE)3OfeSMZhaL4$%4L[ZX\\WB/%!"
    /* O */ "&2ETWVY[O:+#7P^YKEM_fZB+OjeG.'/EalX8^s^:$ \"1QlhKbsW2!  )Git\\brT/!  (DgxbbrT/!  (DhxbbsW2!  *Ijt\\^s^:$ #2SmiKOidG.'/FclX87N[WKEN`g[B+%/AQWVY\\P:+#"
    /* O */ "$1FY`\\[_YF1$1OhocSRbnhP2FivdF0/CbujGZwsR0\"!/Qrx[e|nI)  *Jo}eg{iD(  )In}gg{iD(  )In}ge|nI)  *Jo}eZwsR0\"!/Qrx[FivdF0/CbujG1OhodSRbnhO1$1FY`\\\\_YF1$"
    /* O */ "!'5J\\cc_R\?-\"%9VlrlinpcH.2Ros_GCUmvdB@eveA)&6UqrSLntW1! &\?eu[TsqP,  \"6_t]TsqP,  \"6_t]LntX1! &\?eu[BgweA)%2RpsT5Wqs_G@OiufC'=[pslhmqeI.!(:P_ccbXC.\""
    /* O */ "\",@Uaee`Q<*!+Ecqpjkpp_B)=`ulTCEWou]9OqtW6&'9\\vnJZwlF(  +KpvX_yh=$  &Cky^_yh>$  &Cky^[wlF(  +KpvXOqtX6&'9\\vnJ=`umTCDWou^9+Dbqojkpp`B)\"+\?Taee`Q<*\""
    /* O */ " $2J[[XY]U;(!.KceUIN`jX:!6ZcN6*0HdgH(A^U5%!%4QcL7UfO,  !&@\\KCenO,   \":YKGjpO,   \":YK<[iO,  !&@\\K)C^S2# %4PbK!6Y]F2)0HbbE!.J__RIN`gR6 $2IZ[XY]T9&"
    /* O */ " \"-@NSSQJ9' !-EYYPMU]S7$&=YXB1.8O]K.,K\\F+\" $7VZ<4SW9$   +L^D<YR3\"   (G\\F=ZR3\"   (G]F5SV9$   *J^E,L[C*! $4T[>&@ZU=-*2I\\O1\"0K\\WLIOXS:& $2FTVVSJ8(!"
    /* O */ "!&9Xggggg^C)&8Ur~~~~~rO,*Ikxrigglo[:3Utu[@88IirXIgxrO,  8g~g_x}rO,  8g~g_x}rO,  8g~gIgxrO,  8g~g3Utu[@88IirX*Ikxrigglo[:&8Ur~~~~~rO,!&9Xggggg^C)"
    /* O */ "%0E\\eebW@-# 5NfttnnoaH.\"HhtjWKQfqcA(RroQ5+2NmpU6Tqd\?% &>cugFTn]7# #7\\vrQTn]7# #7\\vsRTqd\?% &>cviISsoP4*2NmqV7KkvjUIQgrcA(7SmxslotgI.\"&6Pbfed]H/# "
    /* O */ " $0CT]]VG4'!$4NdnooohS9'/NkpbTSapmR1=dwfD0/AbugBJnx\\4! /RpqPRswY1  *HksVVuwY1  )GjsWRswZ1  ,MnrSEkxb=((;^ukH6[tqZCCYqu\\7*CasrhhsxfE*\",BWcddf_H.\""
    /* O */ "!'8N^de_Q<)!&;Znrnnsq^\?'1Tqr]JJ^stX4>ewd@**@cwiBHmtV0!!0TtpLOqqN,  ,NqrPNqqN,  ,NqrPHmtV1!!0TtpK=dvdA++@cwhB0Sps^KK^ssW3%9Xmrnosp]>'!&7L\\de^O:)!"
    /* O */ "\")5\?DEEC>3'!)=IB855;EF7'7NI2$!\"'8MK2GU\?'   !+HW>PS5\"    'D]JPO0!    &DcTQO1!    &DcTPU6#    'D^JHW@'   !+HW>7OK3$!\"'9MI0)=KC856;FF4%\"*6@DFFE=1% "
    /* O */ "!)7BEDDEC:+\"(>NG9328FPA*7SR7$  #4QV;H^I*    'D^MS`@%    #;^VX_;\"    !6\\XX_;\"    !7\\XR`@%    #;]UF]I*    'D^L6RR7$  $4PV:(=NG9228FOA*!)7BECCEC9*\""
    /* O */ "\")6CGDDGB5'!)AXZF56I[W=(:]lU3##6ZlZ7MpmG(  +NplG\\xi>$  (HouUd|g:\"  'Emz_d|g:\"  'Emz_\\xi>$  (HouUMomG(  +NplG9\\lU3##6ZlY6)\?XZF56I[V<'!(6CGDDGB4' "
    /* O */ "!(7GPNNQJ:*\"(>YcVFEVd]C+7[pb@+*>_q`>JnsS/!!,NpsSYwpK*  &Ckz`a{nG(  $\?i|ea{nG(  $\?i|eYwpK*  &CkzaJnsT/!!,NptT7[pb@+*>_qb\?(>YcVFEVd]D,!(6GPNNQJ:*\""
    /* O */ "#-@PSOORL9)\"0KbdQ@ATc[A*EhqY7&(>_p^<YwoJ* \"/RqqPc|lD&  )Hoy^f~kB%  'Em}ef~lB%  'Em}ec|lD&  )Hoy^YwoJ* \"/RqqPEhqY7&)>_p^<0KbdQ@ATc[A*#-@PSOORL9)\""
    /* O */ " $1\?FGGF\?2% #3IL@77>KJ5$-IVA*\"\"(>VL/:YT2!  !/Q[=D_M+    )I`HJ`H(    'E`MJ`H(    'E`ME`M+    )I`H:ZS1!   /Q\\=-KW@)\"!'=VM/$6MO@65=KL7% &4CIGGGB4& "
    /* O */ "\"'5KY[^`P4%!)=LOOPZkdI3&/S^C.-;T`[G+1Zd\?$ )9PcT/1Zd\?$ \")B`U01Zd\?$ !%=^T/1Zd\?$ !%\?bX01Zd\?$ \"*DfZ11Zd\?$ )9PeU0/S^C.-;T`[G+)=LOOPZkdI3&\"'5KY[^`P4%!"
    /* O */ "$/E[^[ZK4&! -Ick]SXZM6$ 6\\jX>3=U]C' 9_]<(#,KbO1$9]V0  (GgdI-9]V0  (Glt\\59]V0  (Glt\\59]V0  (GgdI-9_]<(#,KbO1$6\\jX>3=U]C' -Ick^SYZM6$ $/E[^[ZK4&! "
    /* O */ "!%/BSXYVG2%!%5M\\XLLX^N4$,MidD-,CcfI+3\\vc8\"!7bsY24`xb5  5bx_44`xb5  5by`44`xb5  5by`44`xb5  5bx_43\\vc8\"!7bsY2,LidD-,CcfI+%5N^YLLY^N4$!%2FUXYVG2%!"
    /* O */ " #0FW[ZXO:' !-JabUNW`Q1\"\"7\\eK4-<[cF+&@bZ6#!,Mh\\8.OgT/  %<`c\?6[lR.  \"6Zb\?3XkR.  \"6Zb\?+JeT/  %<`c\?%\?aZ6#!,Mh\\8\"7\\eK4-<[bF*!-JabUNW`Q1\" #0FW[ZXO:' "
    /* O */ "!%4EPRRN@.# $4NWKABMUH/\",I`R4%'9W\\@'5X`C(  -NbM-9\\Y7#  )GdW29\\U2!  (Dd]79\\U2!  (Dd\\69\\Y7#  )GcU15X`C(  -NbL,,I`R4%'9W[\?&$4NWKABMUF.\"!&4FPRRM\?-# "
    /* O */ " $3HWYYWJ3$ \"1Ob[OO\\bO1\"(Dc_@--@^aB'.RhP.!!.PfP.2[iH(  )HhZ35_iF'  'Fi`65_iF'  'Fi`62[iH(  )HhZ2.ShP.!!.PfN,(Ed_@--@^a@&\"2Pb[OO\\bN1\" %3IWYYWJ3$ "
    /* O */ "\"'7Sa^^aS7'\")=Voq]]qoV=)/SjjY=CjzoS/1ZiN5(:h~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ11Zd\?$!:h~xZ11ZiN5(:h~xZ1/SjjY=CjzoS/)=Voq]]qoV=)\"'7Sa^^aS7'\""
    /* O */ " !&5P`^_\\H0$ %7Qlo^aofK0 *HekY@Kmxc=$3SfR6,Dm~kA0KffD&&Dm~kA=cxkD&&Dm~kA=cxkD&&Dm~kA0KffD&&Dm~kA$3SfR6,Dm~kA *HekY@Kmxc= %7Qlo^aofK0 !&5P`^_\\H0$"
    /* O */ "%4JXZY\\YC-# /OiiWMXiaF-\"9avc\?-<[l^@(>hv[3#+EfnT2@isT/ \"7`va9@ipO-  4_zh=@ipO-  4_zh=@isT/ \"7`va9>hv[3#+EfnT29avc\?-<[l^@(/OiiWMXiaF-\"%4JXZY\\YC-# "
    /* O */ " $2HZ__[K4%!!/Nil_]iiT7%&@et_@9SmmO.-QqpN-&<aua75^wiB'!1Xuf:9dzf>$ /Vuf:9dzf>$ /Vuf:5^wiB'!1Xuf:-QqpN-&<aua7&@et_@9SmmO.!/Nil_]iiT6% $2HZ__[K4%!"
    /* O */ " %4K]cd^L5% #2PinffmjQ3#'CgpX>=VpiE(.RskA&%@jtT/7_yg:\"!:gya8>g|f9!!9g|h>>g|f9!!9g|h>7_yg:\"!:gya8.RskA&%@jtT/'CgpX>=VpiD(#2PinffnjQ3# %4K]cd^L5% "
    /* O */ " &6M^dcZF0# $7WmohhohJ,!-PpqX\?Ddub;$4`wd=%.RroK*7dw]3 'DkuX17dw[2 $=fx`57dw[2 %@hy`57dw]3 (FlvX14`wd=%.RroK*-OpqX\?Edua;$$7WmohhqiJ,! &6M^dd\\G0# "
    /* O */ " $3I[dd\\J3$ \"1PkqkkpkQ2\"'Ciu`FF_ujD(.StoI+*HnuU/3^yh=##<gy_45b{f:\"!8dzb65b{f:\"!8dzb63^yi=##<gy^4.TtoI+*HnuU/'Ciu`GF_ujD(\"1PkqlkpkQ2\" $3I[dd\\J3$ "
    /* O */ "\"*:KSTTSK:*\"+ATUJDDJUVC,<WW\?,&&-AZZ>L]F*!  !,I^LSY8\"    #9YRUU3!     2UUUU3!     2UURY9#    #9YRK]G+!  !,I^J;VXA-'&,@YX;*\?TUKDCJTTA+!)9KTUTSK9)\""
    /* O */ "\"+=Q^cc^P=+\"+E`khbbgk`E+<`qaG88F`pa=OohE*\"\"*EioO]r[3!  !4\\s\\bsT.    /UsbbrT.    /Usb[r[4!  !5\\s\\NniF+\"\"*EinN;_qbH88G`o^;+D`lhbbgj^B*\"+<P^cb]O:*\""
    /* O */ " &4GRTTQF4& $6NVMEDKTN6%.KXF0''/EWK/9WP1\"  \"0OW:AZF(    'EYBEZB%    $\?XDE[B&    %@XDAZG(    'EYB9WP2\"  \"0NW:.JXF0''/DWJ.%6NVLDDKTM6$ &5GRTSQF4& "
    /* O */ "!(>ZggdV:%  ,B^poljhX<'!>`n_JACUhZ6#JliE+%(>cgE)JgX3! \".NeU5H]H*   #<cdBH]H*   #<cdBJgY5\" \".NfU5JlkK/&(>cgE)>`rhPBCUhY6#+A`sqljhX;'!!(>ZggdU:%  "
    /* O */ "!)9N_ee]J3% '\?\\kkhiniR5$3XpeL>ATkkL,\?gmM/$%6Xp^7Fkd<$  )Glg\?Hj_6!  %\?gkEHj_6!  %\?hkEFjd;$  (Glg\?\?fmM/$%6Xo\\53WofN>@SkiH*'>\\llhimhR3#!(9O_ed\\I3% "
    /* O */ " &5K[aa[J5& %8UhgaafgU7$/PjcI88IcjO.:bjK-\"\".Nla:Cie<#  $>fjCGkb7!  !7bkFFkb7!  !7ajFBhe<$  $>fiB9`jL.\"\".Nk`9.OicJ98IdiM-$6ThhaaffS5$ %5K[aaZI4% "
    /* O */ "#-<KPLLOM@0%/J_]J;9EYaP4BfnS2#\",HilMUtkD'  #8^u`ayf=$  !.Rsgfzb9#   *Kqgfzc:#   *Kqg`yh\?$  !/SsfRslE'  $9_u_\?dnS2#\",JjkL.I_]J;9FYaP4#-<KPMLOM@0%"
    /* O */ "#-@OQMMRO\?,\"-Ia_H:;J_`G,AemP/\"#0Pmd@Uth>$  $\?itT`yd8!  !8dy`dzc6    6c{dczc6    6c{d`yd8!  !8dy`Tsh\?$  %@isT@cmP/\"#0Qmc\?,G`_I:;J__E+\",\?OQMMRO>+\""
    /* O */ " &6KVVVVK6& $7T`UHHU`T6$,MeV8))8VeL+4\\gD'  'Cf\\5:de<#  \"9bd;=gd9\"  !5`f>=gd9\"  !6`f>:de<#  \":cc;4\\gF(  'Df[4,KeX9))8VdJ+$6SaVIHT_Q4# &6KVVVTI4% "
    /* O */ "!'7L\\ba\\N8(!&;XklddllY:%0RpoU=>VppQ/9bvb<%%=dwb:AivX1 !3ZwkBEmtT.  /UunFEmtT.  /UumF@iuX1 !3[wjB9avc<%&>ewa9/RooU>>VpoO.&:WklddlkW9%!'6L\\ba\\L7'!"
    /* P */ ",J__YXXXO<+\"0Xn`NJJNWUA)0XiM0))/G_Q.0XgF(  $=^U00XgF(  %@`U00XjQ7107L]M-0XoeUONQSJ7%0XocSMMKB1%!0XiO5//-)#  0XgG(       0XhI+!      ,JVA*\"      "
    /* P */ ".N`]XWXXP=+\"3]n\\LIMYe\\\?'3\\hH.),<[kS.3\\gC& \"/QkY13]hH-(+;ZiQ.3]nZGDHVc[>'3]qcWTVVP=*!3]lS\?;95.&! 3\\gD)#\"!    3\\gC&       3\\gC&       .MU:%       "
    /* P */ "@\\ea\\[`^P9' JpyiUQ`okQ1!JpvZ91DbsfE,JpuT/$7[tpV8JpvX5*\?buiK1JpxdKCTjmW5$Jpzm\\U[_U@* JpyfMBB\?7,# JpvY6('&$\"! JpuT.       JptS.       @\\_F*       "
    /* P */ "A\\gc\\XZ_[F1&Lq~rXJObpeL3Lq~kC,/Ijta@Lq~i>#$<dxkHLq~i>##=exkHLq~lH25Nlr^\?Lq~s[NSaj]E/Lq~s]PQUP>,#Lq~mK6440(\" Lq~j\?&\"\"\"!  Lq~i>#      A\\gW6#      "
    /* P */ ">ZfggggdZE/#Io~|wqqwvfH-Jp~xcOPdwxa<Jp~tT43Pp|lFJp~tV9:Vr{jEJp~yhY^nzv\\9Jp~|unorpaC*Jp~yj\\VSL=+\"Jp~tW;1.+%! Jp~sP-!     Jp~rO,      \?\\g^C)      "
    /* P */ "A\\ggggfbXE0#Lq~xokntuiM/Lq}lN@H_v{f@Lq|e:%+Hm}oILq|e;&,Im}oHLq}mQCKawze\?Lq~xoknttgK.Lq~vjdc_UB/#Lq}jH764/'\" Lq|d8!      Lq|d8!      A\\eS2!      "
    /* P */ ",IYXUUUSF3% 0S]LCDHV^L1#0PP4&&+B`aC)0ON/  \"7[gM,0PO2$$(>]`C)0RZG==BR[J1#0UdYPPRQD1$ 0S[F9883*\"  0PP1\"!!!    0ON/        0ON/        ,CB+        "
    /* P */ ")C[^ZYYWK7'!-PkaPLR^cT7$-QfO2+0B^cG)-QeJ) \"0QeM+-QfM.%)9WdJ*-Qj\\F@DSaY<&-Qmi[UUVO>+\"-Qj]H@<7/'\" -QfM/%$\"!   -QeJ)       -QeJ)       )ET\?'       "
    /* P */ "7VfgffeaT@,\"\?i}{rnptrbE+\?j~sYINbuv\\6\?j~mF-0Ln{f<\?j~mG.3Nn{g<\?j~s[LSevu[5\?j~zrmorp^A)\?j~xka^ZO<*!\?j~oO842,%! \?j~kB%      \?j~kB%      8WgY:$      "
    /* P */ "4N]a^ZZ^]L4%/F^j_ON\\ifO3#/K]K1/>Vkb\? )FZE)#-EefB )FZE)$0IfeA )F^Q;9I^hY8 )FddXW`fY\?) )Fc`RNOL<)! )F\\M4--+'\" \"-I]K/%\"    );Vh_J8*\"   ,>R^^TB/#   "
    /* P */ ">Ucge_[`dX>*5Qp~xdUass]>%>i~tU:DauoP!:h~sQ14TqsT!:h~sR6>\\sqP!:h~v^NZosbB!:h~yj^af\\A+!:h~waJAA8) !:h~tS2&&$! %>i~tT1\"    5Qp~xbD+!   >Ucge^K1\"   "
    /* P */ "2LaaWOPVUD0$+HmoP<<I]bN1\"<gj@%#-Kkd=\";gj@$ &AijB\";gjA&#,Hjd=\";gnM88DZcO1\";grZJKSVH2%\";goQ=;<7+# \";gkC)%$\"!  \"<gj@%      +HmoP8+\"    2LaaWH4$    "
    /* P */ "1H[]SKKMNE3$)\?`gL97=O]N0 2X`=$!%=ab> 1W_<# \"7^gC 1W`>%#(@ba< 1XeL97>Q\\J. 1XjXJHJJ@.# 1XeJ743.'\"  1W`=$!!     2X`=$      )\?`gL4(!    1H[]RB/\"    "
    /* P */ "DZdge^Y]d_I1=]v~vaQ\\tyhH-Or~sR7Fk|vX*Mq~rO0<d{x[*Mq~rP1\?f{uX*Mq~u[GTpyhI*Mq~xi]`ieM3*Mq~v`JDD\?1$*Mq~sQ1&&%# -Or~sQ/\"    =]v~v]>)!   DZdgeZD,!   "
    /* P */ "\?P[cd\\VZ[J4&3BWst[HSjhN3#*GmpL/<btfG &DmpJ+6]vqR &DmpL/:`ujI &DmtXCNgjR5 &DmwdTW[L5& &DmtZC>:.$! &DmpL.%$\"  \"*FmpL+!    1\?VstY9'!   ;LYcdXB+!   "
    /* P */ "<Vde]UV]ZG1%8ZvxbII^neK0.QsvW3-GhtbA,PrvV/'AewjH,PrvX50Jis_>,PrxbIGZjdI/,PrziTPWVF1%,Prx`C894+#!,PrvW2##\"!  .QsvW1!     8ZvxaA-$    <Vdd[J7'!   "
    /* P */ "4J\\d]PMVWI4&+BewfE<OehR4 3]u_5$7[shE 3]u^4!0UtoL 3]u^4\"4YtkF 3]vc\?4GclX7 3]vkQIT[P9' 3]vhJ=\?<0%! 3]u`9'&%\"   3]u_4!     )@dwfC.%!   1G\\d]L:*\"   "
    /* P */ "=Saf^RPZ]Q;(2Op|iH\?Vnq\\;%Bl|c7%<dzqO%Bl|c7!4^yvW%Bl|c7%;czrP%Bl|hF<Sms^=%Bl}nVOY_T=)%Bl|jI:;80&!%Bl|c9##\"!  &Bl|c7!     2Op|iH1&    =Saf^QA,!   "
    /* P */ "+DW[M11KK5'\")=LOD..DOL=)\"'+,)##,C^S/       $\?dZ1       $\?dZ1  %01& #7SL-  ,HK0!!(1/$  *@B-!       \"()#      \"'+,)#      )=LOD-!     +DW[M0!     "
    /* P */ "+AXaZLHMPF2$&:]raA5\?S^L. /UoZ1!'@a]8 /UoZ1 #9^a; /Uo[3\")Cd_8 /Upa@4>S`M. /UqgLDJNE2$ /UpaB562)\"  /Uo[3#\"!    /UoZ1      %:]ra='!    *AXaZE/#    "
    /* P */ "+>SYOEEIKB0#&5RaJ54;NYH, (GY>#!%<][7 'FX=# !5\\a; 'FY\?%\"(\?^Y5 'F]K53<NUB* 'F`TB@DE:*\" 'F\\H20/+%!  'FX=#       (FY>$      &5RaK2'!    ,@TZP>-\"    "
    /* P */ "-GZ^VPOOL\?-\"(\?]eP><EUYB)!/Q[>&$.KeW2 .OY;$ )Ff^6 .O[>(&1McS0 .PaM<<FUT<' .QfXJIJF9)! .P`K741,%!  .PZ=%!!!   !/Q[=%      (>]dM4&!    -GZ]S@+!    "
    /* P */ "2TeaYUWUJ8)!8e{lPCHT[Q:'8ezc:'*>ZcO08ezb7\"$6XjY48eze\?-0C^cK-8e{lRFJU]M3$8e{oYOPNE4% 8e{iI962+%! 8ezb:%#\"!   8eza7!      8ezb8#!     2TdR3#!     "
    /* P */ "/Odfedc_S\?+\"4_zxkcgop`B(4_znO;AYstV04_zi@&*Hmy^34_zlH26PowZ24_zt`TYhsiJ+4_zymfgg`L3$4_zs\\MIE;.$ 4_zkF.)'$!  4_zi\?$      4_zi\?$      /OcW8#      "
    /* P */ "6S\\WVVVSJ:+\"=_]JEEEJQP>)=ZL0''(1I\\R3=ZK.%$%0I_U4=^YD>>>EPRA+=aeXTSSRH9*\"=^ZE\?\?\?:0&! =ZL.%%%$!   =YI*        =YI*        =YI*        6K>'        "
    /* P */ ":YaVPOORSE0$CknO<::AR[J/Cki\?%!\"&=^^;Cki>$  #7]a>CkkE/,,1G`W5CkqUECDJUS=)ClqWGEEGE7'!CklG0---*$! Cki>#       Cki>#       Cki>#       :XW6#       "
    /* P */ "4NOHHHHNQB,\":TE4444=S\\G+9N6    $\?e_69N6     7eg;9N6    %Ae^5:TE4444>TZB):YUHHHHMN=(!:TE44444/%  9N6         9N6         9N6         3B1         "
    /* P */ ";V\\VSSTUTH3$Cc\\GAAAGV_M1C_L-%%%*=Z]=C^I)   #2T`AC_M0(((-A]\\;Cc\\HBBBGV]I.CedSOOOONC0#CaV=77651)\" C^J*\"\"\"!!   C^I)        C^I)        ;N>'        "
    /* P */ ";X`ZWWWWRC0#ChgPHHINZ^J-CeY6(().Ca^:CdU/   \"5\\d@CdU/  !&<_`<Cf_B888@SaP0Cim]WWWXXM6%ChgPHHGD;/$ CeY6((('$!  CdU/        CdU/        ;SH+        "
    /* P */ "\?[fdbacfdV<)Iozoc_fpxr\\<Iou[A:AUmzlGIosT6-4KhxkGIowbLFN`on[<Io{peagmhW@.IoxhYTUTK;+#IosU:110-'\" IoqM,!!!!!  IoqM+!      IoqM+!      \?[\\A)       "
    /* P */ "@\\fcaaaa[H2%Jpyk_\\]cmgN1JprT:45B_sd@JpoI*\"#2UskEJprT;56Dara=Jpxj_\\]dleJ.Jpyla^^^WD/#JpsV>8872)\" JpoI*\"\"\"!   JpnH(       JpnH(       @\\[>&       "
    /* P */ "\?\\fecccaYH2$Jpznb_aipjO0JosW<48Ifvf\?JoqL+ #5XunGJoqN-\"&8[vmEJou[B;\?Pjua;JpzodacimbG,Jpyl`\\\\YP@-#JosV;432-&\" JoqL+       JoqL+       \?\\]A(       "
    /* P */ "-K\\XUUUVP=+\"1WdOCCEMYW\?(1VY8&&'/F^P.1VW3   #9\\V11VY5#\"#)A]R/1W`G98:CUYC)1Xi[RRRVTD/#1WcOCCCA8,# 1VZ9(((&$!  1VW3        1VW3        -HI.        "
    /* P */ "+H`ggggg[@,#/VrurpqwuaD*/Uj^PLO_rqS./UcJ3,0E`mU//U`D+#'<[lU//UfR@:>RkrU//UqpjhirwjK,/VrurpppeL4%/Uj^PLJJB/$!/UcJ3,))'#  /U`D+#      +GP;(\"      "
    /* P */ ".Mab__`^Q;*\"2\\rg[X]hl\\>'2\\kO618MhmQ-2\\iF' %:\\pY12\\iG*$*@aoV/2\\nWC\?GZlfH*2\\ska_bgaJ1#2\\qcTQPL\?-# 2\\kM3--*&!  2\\iF'       2\\iF'       .MV<%       "
    /* P */ "0Reda``_UB-\"6czp`Z\\encE)6cw`\?26JitY16cuX1!\"6^va56cuY2\"$9`v`56cwcF;\?RlpS/6czre_aggW:%6cyn]VVRG6'!6cw_>10.)$! 6cuX1!!     6cuX0       0R`J-       "
    /* P */ "3JYcgbWW]U@,*<Vr~mNJ`j\\=!(Fm~g;-DcgE 'Em~g8&<`hF 'Em~g8,KkjF 'Em~kGC`rc\? 'Em~qZWb_I/ 'Em~oQEC9,# 'Em~i>(&#! !(Fm~g:!    $4Tr~mH,#   '<TcgbN4$   "
    /* P */ "*<P^YLHLNC0#%2Oj^@6>Q\\J- 'EeV/!&\?b^7 'EeU/ !7`c; 'EeV/!%=c`8 'Ef[:/:P`O. 'EhdJCKRJ4$ 'Eg`D:;7-#  'EeX4&%#!   'EeV/      %2Oj]<)\"    );P]XD1$    "
    /* P */ "3J]fbWRVXL7&+Cg{pQ@MelW6!5`zkA'5ZulG 4_zk@$.StqM 4_zk@%1XvoI 4_znJ5Ddsa< 4_zsZMVb\\D, 4_zrVFEB8*\" 4_zmF-)'#! !5`zk@%     (@f{pN4'!   /F\\eaR@-\"   "
    /* P */ "3Tb\\WWXXP>+\"9epXIGKVb]A(9eiC+(*6SjX19eg>$  'Eia69eg>$ \"/Mj[39emM97;J`cH*9ftbWUX[YG0#9eqYJHGC7+# 9ejD,))&#   9eg>$       9eg>$       3TV7#       "
    /* P */ "7Wggffe`S\?,\"\?j}vkfjpqbD)\?j{hH:BXrw[4\?jz`5\"'Bi{f;\?jza9',Fkzc9\?j|kQDLatqS0\?j}wlgjmjW:&\?j}sc[YSF5'!\?j{eB21.(#  \?jz_4       \?jz_4       7WdO/       "
    /* Q */ "$.=KTVXSA.# .CSRJFIOO@,\"8UV@-'*7JL;*=ZM.\" !(:MN6>ZH(   \",JY=>ZH(    )I[>>ZH(   \".L[>=\\P2#  ':PQ67W^J5--6HK:(,DZ\\RLNPL=)!#.@NPQZ_P8&  \"(.13ANI6& "
    /* Q */ "%1AMQQTVH2$ 0KYOA<DV]K/!9ZY<'\"(<X\\\?&<YM/\" !.PeS1<XH+!  +Ml`8<XI,\"  +Mj^7<ZQ3$ \"0QcO/7X[A,&-AYX;%-ETOEBK[\\G,!#,:HPYggQ4$  !&-7I`fS<,#    \"-CTUH5&"
    /* Q */ "#.\?LONQRG5(!1JZR@8>P^W;&Ec^>' #6WfO0MjX1!  'Ba`@MiV0   \"4YhKMiV0   \"5ZiKMjX1!  (DccCFc^=& $7XgS43LZP>6=ScX<'$0ALNO[h]A*! \"(17>O`[C.$  !!\"%0BNG6)"
    /* Q */ "!):LSSSTL9(!(\?WYKAAJXT<'3S]E.%%,CZS4:YP0\"  !.N[>>ZI*    'DX@\?ZH*    &CX@;YP0\"  !-LY=3T]F.%%,CZS4(\?WZK@@KYV>(!(:NTSYd_C*! !%.6:EZ^E,\"    !\")<NH2$"
    /* Q */ "!(8JRTTSJ8(!&<TVKCDMYS:&0R]E.&'0H^P/:\\V3!  \"5W[8@^O,    -P^\?@^M+    ,N^@=]R.    /S]<5X[;% !&=[U2+GZP<34>RYC)#0ERROT_\\E.\" #,8BHSbZ<&   !$',5FM<' "
    /* Q */ "%3IZ\\Y[YJ4% 3PhiYMTegS6%AfpX;-5PkjM/GlkG*\"&=bs_;Gkf\?% \"5[uhBGlg\?% #7]uf@EklK-$)BeqZ7<`o^E7>WkcE+.G`g\\U]hbI/##.APSZijS5%  #)/3@XeX<'   !!\");PTA*!"
    /* Q */ "\"*@[d\\UYW@*\"&<^tlUFSiaC,+JnqS5*>esaA8XtkB&\"3WspPHgyj=#!+KntTEdxj=#!-MotT2QrmF)$6\\umM(Dis]\?2DgnW:$5TljYP\\hW:(!&7NUT\\jeF,# !%,04E]dS9(     \"*\?UVA,"
    /* Q */ "\"+>QZXX[R\?-#+D`i\\KK\\ibH-9]rc@++\?btb=FksU0! 0VunILopN,  .StrNLopN,  .StrNDjsV1!!1WunH7[qdC--Bcs`<)B]g\\MM`ncF,\"*;NVW`qmN/\" !%,39JflQ1#     \"/J[Q8%"
    /* Q */ "!(:O^cdaVB.#'>]nnfelpeH,5ZtpT=:Mivc=Bjx_9$\"2UtpLIosQ-  )IosQJpsP-  )IosRCkw]6#\"1TtqM6\\umP97Jgve>)B`oka`kshJ-!*=S`fnxqR2# !&/8@PhnS1\"   !\"%/G[R6$"
    /* Q */ "\"*=R^aa]P;)!)C`mg^`in_@(8^tfH67MksY4FmrR/!\"4YtiBMqnF(  +MqpKNqmF'  *LppKHnrO-!!1VtjC;btbB13Hht[5,HemcWYgpcC)\".CXbdlujJ-\" \")3;CTjhH+!   !#&3LYJ0\""
    /* Q */ " %4FOOOOG5& #4MVK@@KVO5#*GYH0&&/H[I+2TW7#  #7WU26YR/   !0SY67YQ.   !/RY74VU3!  \"3TV4-MZA(!!(@YM-%;TT@44@RT<%!)=OQMR]YB*! !'3=AN_Y;%    \"%(1EM;' "
    /* Q */ " $2K_fefbM0\"!/NjrlhkrgE*&>et`H\?F[m]:1PpoL.%*EijE:]vlF( $>glG5UrnI) &AilG(BhsX;18Qld@\"3Vnl`Y]geL0 (=WhnqshN2$ !)8FSeocG,!  !%)2LgoZ6\"     $6RbV5\""
    /* Q */ " $0DV^^VE3'!#3OfjdchgV;&+JjoX@>RknS05\\ug@'%6Xqb8;ey`5! )Imf<<gy_4  )Glf<9cyd:#\"0Sqd91VsnO51Efs[3(AaqiWSbpeF*\"-BXb`fsmN/\" \")4=BQjjI*   !\"$'3KXG+ "
    /* Q */ "!*>S`cc_Q:(!'>^okcdln\\<&2VrjM:;PlqT0<etZ4\"#7]ud;AkrO,  .SsjAAkrN+  .RskB=ftX2!\"5\\ue<3XshI56LkrV1(@`oh]^jq_=&!*\?VbfnviF*! !'19ATjfE)    !\"%4MYG-!"
    /* Q */ " %1<@\?\?@=2&!$4FD8105BF7&-GO9&! $5NK05TN/!   ,LV9:YM,    *IY<:XM,    *JZ=4RN/!   -MV8+EO:'\"!%8OH.#1CC8227CE4$ $.9>@HLC3%   \"',3AMF4&!     #,:C:*\""
    /* Q */ " &4AEEDEA5'!$7KI:33:IM9%.LU<&! %;VM/8YR0!   0RY9>\\M+    ,N\\>>\\M+    ,N]>9YR0!   /RY9/MV<&!!%;VN/%9MI9229IM9%!'6ADELRJ8(! !$+18HTL7&     !$/@H<)!"
    /* Q */ "\",=LLFFLH8(!,E^]F67J^Z>(<`nT1\"#7\\nY5JonH( !-PqjDOrmD&  *KppLNqmE'  *KpoJEkoL+ !/Sqf\?6XjY8&(=_iP0';SYI<@P[O5$!'3@DHW\\L6&   \"',6LZQ;'      $1EO@) "
    /* Q */ "\",>NQJJQN=+\"+FabL99Mc`E+;`r\\6\"#7]r_:HnsR-  -RsnHNrrO,  +MqrNMqrO,  +NrqMEksT/  /SslE7[o^;&'<`oZ7)\?Y^M=\?RaY\?(\")7EJLYbX@+\"  #)/9Pa\\E,!     $3ITH/\""
    /* Q */ "$/BJ6$$7JB/$0FOF2##2FOF0=ZP3$!!%3PZ=A`Q-    +KX=A`Q-    &8@0A`Q-    \"&($A`Q-    \"&($A`Q-    &8@0A`Q-    +KX==ZP3$!!%3PZ=0FOF2##2FOF0$/BJ6$$7JB/$"
    /* Q */ "#+@X\\WRF4&  )B\\dVHJTM2\" -ObO5*3R]@(\"-Q\\;$!-OdQ5&-QY7  +NkcD*-QY7  +NkcE*-Q]\?&\",NdP5%,LaT</7QY='!(=VaYOQUI0\" #*;R\\cgZ@*\"! !'4ARdbM8*#  !#'3GUP@/$"
    /* Q */ " #,=MRSQB.# #/HYQCDS[H.\"(CegB))Beb@&+Mqh<\"\";gnJ*+Nqg;\"\";gqM++Nqg;\"\";gqN++Lpg<\"\";goL*)DeeB)(@eeC($3LZO@ASbS5$!%1AMR[h`A)!  #*6CSf^>&!   !$*6JO:&!"
    /* Q */ " #.\?NUY[P9'!!,CWVKLYcT7$%<Y[B-*:XaC''FbR0\" -PbH((HcN+  ,OcH((HcN+  ,OcH('EaR1\"!.QcG($:X[D0->ZaB&!+BVVMO\\cS6$ \",<JT_jaC*!  \"%-5DX\\C*!     !(9H\?+!"
    /* Q */ "!%4ISTUSD/# #3O[ODHY]F+!'C`W7'+A^X7#+LcL+ !2VbD',NaG(  .RfL*,N`F(  -RfM+,MbJ*  /ScG()GbS1#%9Y[;$$9W[F7<Q^M0\"!*>QTPYeY;&! \")6@ESbT4#   !#'*6HH3# "
    /* Q */ " #0DQSSRE0# !,J]SCCR]K.!#9^`='';\\^<$'EdW1  -PcH(+MfP-  )HbN++NfO,  (HcO,(HeT/  ,NcJ*$=`]8##5Ya@&!0Q_M:9L`R2\" %7MURXe^\?&   %/;CQc[9$    !$(1EL8$ "
    /* Q */ "\"(6M[Z\\^N3%!&;R`^RYnhK3$*Jb[D3CiuaB(+NcL.%:cwmK*+NaF'\"6YpnN++NaF'\"4UmmN++NaF'\"7\\soN++NdO2';e{qN+)F`_N=IkxgF)%3H[aX^ogK3%!$.BOR]m[5$!  #).1@UJ,  "
    /* Q */ " !&5O^\\^ZD/$ $5RigX_ndI, &AadN;Mow]3%5ReR3-Io|b50SnkI))Io|b53]wnI))Io|b5,IdhI))Io|b5$0MdV8/Io|b5 %>_jZERorX2 #/Gbh]cn`D+ !#.BPUcn`D+   \").5G[[G,"
    /* Q */ "#,AUZY[P:)\" )C_gVN]iZ:% .Rl_>0BahL/#/UjS0#.LhbD)/UhP- %AhpR./UhP- %\?htU//UhP-!)FhjM,/UjT1%6WhV9&,MgaG;NheD*\"&8Q`\\Weq_;% !&3DLQ`na<$   #),3BTR8$ "
    /* Q */ " #1GX[[YJ4% !.LghWTchS5#$<crZ92MmkG))InoL+#:cpR-,PrmF( 4_qT.,PrlE' 4_qT.)JooK*\"9bpR-%>erX5.IklI*!0OjgRNbo\\9$ %5L\\]cqmM,!  $-7\?LcgI*    !\"$-BM=' "
    /* Q */ "!'7N\\_^ZG0# $6Vkh[^lfI-!)GknP7=^r`:$-Qrg=$+LokE(.Srd8!&ClqN,.Ssd8!&ClrP,-Rre:\")JonI)+LolH-5Wre>%%<_oaMQioS1\"!+BZdbhsgC(  \")6BJXicB'    #&*5JP;& "
    /* Q */ " $1GZaa[J3$ !.MhlccliO/!$=drZ>=Xrf\?%)JpnG('EmqM+.RtkA%$\?jtT/.Stk@$#>iuU/,NqmD'%BkrP,&BjqS54QpkD'\"3WoiVUhqZ5\" &;VdejukH)  !&2\?HVheE(    !$(2GP>( "
    /* Q */ "!)7CHHIG\?0$ (<LG;67ALE/\"3MM6%!\"+AO\?(8OB)   #4OL19M<%   !1OS79N>&   !2OP47QH.\" !%9OF+0JQ\?.()3FL8%&6HKDABFH<)! %1>GSXM9)\"   #(0ASP<+#     !*<HD4%!"
    /* Q */ "!(8GNOOOI:*\"'=POB;;DQT\?(3QT<(\"#)>WS3<YJ+   !,LY<@YD'    'EZ@\?YF(    )GY>8WP1\"  #2PV7-IVF3,,3GVH,$3HPKHJNPG2$ $.;FT`XB/$   !%->VXF3&     !(;LN@* "
    /* Q */ "%/=NVVYR>-$ 1Mb`OFP_aL/!8_lQ3(0Ie_:#8[Z:% \"2TbF)8VM.! !+JbO.8ZW6# \"0Q_D(9_iL-%-GbZ5\"2Qe^H@L^bL.!&2CSY_dXA/$  !'1C\\eM0#!    !,I`[H7)!    $3JYVG0\""
    /* Q */ "#,<NXYYWJ6&!,E\\_ULNZbS6$:]hO4*,=[fM-Dhb<$ !*Ji_;Gj^5!  &AgiDFia9\"  (EheA@eiH,#$3TiV44Sh]F9<Nc`B(&8O\\]]ad]G.\"!%0>OcqgM4&   \"%1LgjWA,!    #2K[ZI/\""
    /* Q */ "!);OZ\\\\ZO;)!'>\\f^TT]f]@(2WlY=//<YlY3<fiC'  &Big=Aif:\"  \":fjA\?hg>$  $=gi@7_lP2%%0Nla9+JgfQA@OdgM-#2L_dehhaM3$ #-;LdtkQ8(!  !$.Gel]H1#    \"/GZ]O4#"
    /* Q */ " %3DNPPNC1$ #3KRF==GQI0\")DUD,##-EUA'.LQ4\"  \"6SL-0OM/    0PO0/NO1!   2QN/+IU<%  %;TG*%<SN9..8LQ9%!+@ONKMON\?*! \"*7DT_R;*\"   !#+@WT\?-$     !+\?OJ8' "
    /* Q */ "!(:P\\\\[SA-# %9ZiaUWb_F* +MkdE17Sj\\7\"/UjT1\"'CegD'1XhK+ %<`kM+1XjQ/\"'@chF(-QlaA/5Qk_8#&=]j]PSbeL- !*\?VdkmbJ3$  !'4Jfr^\?-%!  !#0NhhXG4$    $4L\\]P9&"
    /* Q */ " %4IX[ZWI4% #4Qc]RR]bQ3#(Fc]@/.A_dE(.SfM, !-OgS.1XfG(  (GfX1/UfI)  *JgV0+KeV5%%6WfL+%<\\dRAARdZ:%!+BYbehfX>)! \")7KdrdF.#    #-GdgT=*!    \"/HZXE-!"
    /* Q */ "\"-<CA\?@CA4& ,DPC401:KM6$9WQ2\" !'@XI+D]J*   !5XT1H]E'   !2VW4G]F'   !3VW3A\\K+   \"7XR05RR6$!!*CWE)(>MD504BOI2#\")6>\?@J[V;&  !$*.1>W]I3'     !(:OQA."
    /* Q */ "\",<JMHFKLB0$*C]]H75BX`M07ZmW3\"!,Jid@ChmK+  #9`iGHmlF(   2ZhHFlmI)  !4\\iH>cnQ.! &@ehE0Ph[:(&4Ri\\:%8QXJ=>N`]B+!'1>DFSfhO1#  \"',3E_jZ=)     \",\?SWF0"
    /* Q */ "\",\?NMGGML=*\"+F_[C56E\\]B)9`lN-!!0Rm\\6ElkC&  (HnjBJoj\?$  'EmnGIoj@$  'EmnGBjkD'  )Jnh\?5ZjR1#$4VkW3(>WZF8<ObY<&!'7FIJYkgH+!  #*08OimV:)     #1I[YH2"
    /* Q */ " $2DOPOOF5&!!/KXL><IXO3#$<[U5$#2Q\\B')H_K*  'C\\K+,NaG(  %>[N-*JaJ*  &B\\L,&@]R0\"!-L]E(\"4SZD32@VS6# (;NRPSVP<)! !'3ARc]@*\"    \"(9U\\J8,#     '9MQH5%"
    /* Q */ " %5GNMMNC0# #5PXH;<LXH-!)F_P1#$8X[;$-QbE'  .PaG(/TbB&  +McL+.SbC&  -ObI*+LaJ+!\"2U^@&&=YV=/0CZR3\"!+BSRMPUP;'  \"*9GXcW;(!   !$-B[YD5+#    \"+@OOE6&"
    /* Q */ "$.<MWYXK:,# +G_dXOZf]B( 0Vn]<-\?cnO, 0XmT.!1ZmQ- 0XmR- 0XmQ- 0XmT/!2ZmQ- /Un]<.\?cmO, +IehVLZkcC( %5K\\bhndI1$ !%/<Pks[;*#! !\"&8ZofO=0$   !'<W_XJ8'"
    /* Q */ " #.EZ]\\[N9(! +HdgWUdj[<&#7_nU63KipS/*InlE'#5Ysa5.RskA% ,Opd7)GlkC&#1So_4\"7amO0.EdlO- -NgaNL_kZ8$ $3K_ionZ=(   #,CaxpP3&!   !)BcpaJ4%    !*AY_S;'"
    /* Q */ " &6LZ\\]ZJ4% #5UhcVWehR2\"(FjlL35PnhD'.Rqd:#$>hqQ-0Wsa6!!9dtU//Usc8\"#;fsS.+LnjE+-IlmJ*%;^m]IKan[8$!*BZgjlkZ>(  \")7NiugI3(\"   #1Oil[L:(    $3K\\^VB*"
    /* R */ "5U^YWXYQ>,\" <bbNHJQ[V>' <^R2()3M_L, <]O-!!'C_P/!<^T3$$.IaO.!<bbI<<HXXA( <em^VWa_H0$ <bbMEHV[L5% <^R2(+9OZG,!<]O, !(\?ZV=(<]Q/\" \"1K\\P25NE-# !&5JL2"
    /* R */ "\?[bYTUWSB-\" IopTCBN_^C) IojA(&2QfS/ Ioi>#!+JeW1 IojA'&4ReQ/ IopR\?\?K_^C) Iot^QR\\fV4\" IooP>=I]X8$ Ioj@'%.I\\M0\"Ioi># %7U^D*Ioi># !(A\\U8\?[W6#  !.HP:"
    /* R */ "4QZVUURG7)\" :ZWGCEKQL9' :UE,&'3IWH.!:TA& !,EXM0!:VH/),7LUD+ :[YHCHRVJ4% :\\]NKTa]C*! :WL52=S]K/\" :TA&!&:TW@( :TA& !+DZR5#:TC'! $3P^H,4G;'! !(=RK0"
    /* R */ "5Vd^[[\\R<)! <ht_PP[dZ=' ;gmH/-;XhR/ ;gjA%!-NiW1 ;gnL52\?YcJ+ ;hucVV`eT6$ ;hvdX\\igK-! ;gnN8<QcW7$ ;gjA&$5TbK,!;gjA% '\?^[;%<hjA% !.NcN.5VX:$  %9SN1"
    /* R */ ":X`ZXYYQ=)! BggQJMYeZ:$ BdX6)+<\\fH) BcU/!!0TgL+ BdZ:-/@^dE( BghTLQ^fS4# BhkZU\\hcD)! Be^@6>S`N0\" BcU/!%7T^E) BcU/  '@_Y8$BcU/  !0RcL-:RG+   &<TM1"
    /* R */ "I`c\\W[cdT8&!VvsZITmzpU4#VvlE,6Wqxg@%Vvk@$.NkxiA&VvnJ3\?`ur[8$Vvt_Q[r|iF,\"Vvt_Q[r{d=&!VvnJ3\?`siJ.\"Vvk@$*Ddrb>'Vvk@$#4WtpN0Vvk@$!.Oot_@I`X8# (\?WbZC"
    /* R */ "Jagc\\Y^e]C,\"Xw~qXN[otaA)Xw}iB/<XqoP0Xw}g=(1LmrS2Xw}jC0<XrqO.Xw~pTHXnvcB(Xw}r_YhxsT5$Xw}lNDWot\\;&Xw}g=*;[skJ-Xw}f:#+Imu^>Xw}f:\"$;dypQJafU3\"!0ObaJ"
    /* R */ "B\\gggggdW>( Mq~|vruysW3!Mq~vbS]qzf=$Mq~rR<JjzjB&Mq~t[JVnwb;$Mq~zrlpvnO/!Mq~{usyzhE) Mq~v`XjxpS0!Mq~qO;NlxfA'Mq~pJ-6YusU4Mq~pJ**HkygBB\\g\\@'$6Qc[\?"
    /* R */ ">[ggggeY>(! Hnwmgktu_=& HlhI9A\\urP-!Hka7\"+MprP-!HlhI9A\\re\?& HnwmgktpQ/! HnwmipxnK,! HlhI>Tqv\\7# Hka7'>bxmI+!Hka7#-Lnx`:$Hka7\"$9^wpM.>XQ2!\"*@ZaP5"
    /* R */ "G`ea[\\a]I2$ UuygTSerhK.!UuuV61Lmv^9#UusP-%\?hyd=$UusP-'Cjxb;#UuuZ>=VonS2!UuyjZ\\lq_@( UuxgTUhrbC) UuuW85QnrZ8$UusP-$<bwmL.UusP-!.Mmu`\?G`^D) $5QaZA"
    /* R */ "Kagggge]I1# Zw{slnuwiJ* ZwtZEIawwZ1 ZwoI,1Tty\\2 ZwrS<A^uqQ. Zwynegst];& Zw{smpwsV3# Zwt\\JQhufE) ZwoK.3Rpv]8#ZwnG(%<awoL+ZwnG(!.Now`:Ka[=& %8SbY>"
    /* R */ "H`ggggd[J4% Uu|vnnsvlP/!UuxcKG[s{c8\"UuvW3+Fl|f:\"Uuw]>8Pow\\4!Uuzoa`ltgE) Uu|uoqyv\\8$ UuyhUYmwhG* UuvY86Sqx_9$UuuU/$;ayqN-UuuU/ ,Loyb;H``H+ #7TdZ="
    /* R */ "+H^^ZZ[[N7)\"/Vl^OMS]XD1$/VfI/+3BLJ:'/VcC'\"'2COB)/VeI0,2\?JK;(/VjWFDN\\T<+#/Vk]OP[fV2\" /VhQ==L_S0  /VdE*'5LL:,#/VcB% '3ERF*/VcB% !&BaT.+HR9$  $9RH+"
    /* R */ "2S`ZWWUK6&  8ahRHKV`R4# 7_\\8(+<[aB& 7^Y1 !/TdF' 7_];,.=Z^\?% 7aiSJO[`M1\" 7blZS[g_A(! 7`aB5\?U_L/\" 7^Y2!&9V]A' 7^Y1 !)C_U5#8^Y2! \"2R`H+2OK.!  '<RI-"
    /* R */ "6Ted`^_ZL6% \?h}vc\\jtiK,!@j~oL=TosY5#@j~mE.Bcs_:$@j~nF1FeqZ7#@j~rTI\\oiL.!@j~xgcpr]=' @j~t^[ou`@' @j~oJ\?ZplR5%@j~mE-<]qiM0@j~mE'+Jmv^88WgZ<%%9UbS5"
    /* R */ "=YfgggcV@,\" Io}{usvtcC) Kp}pZSdwuW1!Kp|f@3Npx\\4!Kp|hE:RqtT0!Kp}td`kteB( Kp~{uuyuZ6# Kp}scbqwdA' Kp|hD=ZttV3\"Kp|c7(BgxhC(Kp|c7\"0SstV3@\\eR1!%;YcS7"
    /* R */ "\?[gggeaVC-\" Io|wpptsdE) IoxdNMauvX1 IouV4/Lpy\\3 Iov[<8SqrR. Iozm^^kq]<& Io|vorxoO/\" IoyiY]os];& IovY:9WrrS0!IotS.&@fxf\?%IotS.!0TssT1\?\\_F* &<YcR5"
    /* R */ "G]a[UVWO;)! AcmYEEP\\T:'!2WeF*'4RbK-!/UcB% +MfQ/\"/UcB%\"0QcL-\"/UgQ;;GVR:'!/UmdY^dU9'\" /UjYIVgX6$  /UdF,7S^L1# 2WeE)(>[aH/%AcmU8)/Le_J8G]aU>+(8PZVD"
    /* R */ "D[cb[X\\S8&! CfyqXP`hT6% 5]xjB2FacE)!1Zxi<(:[fJ+!1ZxlE7LdcC(!1Zxs[VfkT5$ 1ZxtbdrkI-# 1ZxmOPjnS4$ 1Zxi\?5QkfG-#5\\xj@,<[m^B,@dyoM20Jkq]@@Xc_L3'8VbYD"
    /* R */ "CWab[WWVH3$ 8PkmWIHPVH- %;`bA+)5PU4  6^_<%!.OW6  6^`\?*)7UW5  6_hPCDNXK.  6ap_V^eU6$  6`kSGYiS/!  6^bA/@XV=(!$:`b@(+>SS;(0LkmQ2$*CZV=6P`bS7%$1HUF"
    /* R */ "AX_[VVX[N3# :XhZHFNabF+!*H]E,(3QgX6#&DZA$ ,MfZ7#&D]K41:R[E,!&Dc_QQW\\M2\" &Db^OUdbI,  &D\\J29Q^O1\" &DZA$$7RX@)!)G\\E)\"*BYT;'5RfW>-'3PcU:9O\\WF2%'<VXA"
    /* R */ "AX[PIJNQC-\" ;\\aG77AW\\A' 0SY7\"!*HaO- /SY6! &B_Q. /SZ9%%/L^H* /S`H9;GUP7$ /TeSGN[W>(! /S_D4\?UZD*! /SY7#(\?YV9$ 0SY7\"\".J]K.\";\\aF/%$7U\\F1AX[N<)!)BUQ>"
    /* R */ ":PZSHGLOC.\" 1NbP84<QZD) &CZD' %@aU0 &CZD' #=`W1 &C\\J/*1I\\J+ &C`VA@NYN5$ &C`WBDW^F*  &C\\J0.C[Q1! &CZD'!.N]B' &CZD' %=[S2!2NbQ5&!.N^H0;Q[S@+!%:RP;"
    /* R */ "K]``][_aU9&!JgvwjbnypU8&5Xuw^KWnwlK+-RsvY<\?[usR--RsvY>D`vsR--RsxcS`swfF*-Rs{pir|nJ/#-Rszlbmzi># -Rsw^ITkjL0$5Xuw^A<TmhM2JgvwjP;IlvgJK]``]N:\?W`]K"
    /* R */ "AOTWSOQUL7&!=Pen_PWiiP2#(;_oU8@`rb=% 1[mP-0Tpd=% 1[mQ28Yo\\5\" 1[p^KUjiM,  1[sjcoua=&  1[paXiuc@&  1[mT\?OknQ0!);_oU6:ZpcB,=Pen\\=1HfiW@AOUWO;+5LTQB"
    /* R */ "\?PZXMINTJ5% 8TojK;IaiT4#+Kpi>&1SrjD')Ioi<\"*KpoI))Ioi>&3Vqe\?&)IonM>NfiO0\")IoqXTfr_;% )IomKD_se\?% )Ioi=,GjqR0\"*Jpi>&4XqfD*4RojI0+AcnZ;9MYXJ8(-FWTA"
    /* R */ "DV]^XQSTF1$ >[svcKNceN1#.Prw[67\\sfB'+LqwX01XvoI)+LqwY45[tfB'+LqycJMeiO1#+Lqzlaip\\9% +LqxcUdq[8$ +LqwZ<IghL/\".PrwZ55YpeG,<Zsva\?0GgqaA@T]^VA,1JZYF"
    /* R */ "DW][RNSWL7& \?`tnSDQimV5#2WvlE,:`wkE(/UulB&2YvnH)/UumG0>ar`;$/UurXL[kbE+!/Uus^ZlpW5# /UuoNE_seA' /UulB.GltX3\"2WvlD*6[ujF*\?`tnP4.Fir]>DW][O;)1M\\WD"
    /* R */ "4O[P63M_[B( 0FOF2/FaiM+ $),*$$.KbM+       &D`M+       &D`M+      &5JTB(      /JRC1$      ,COI7%      #.GZH) $),*$!&@ZN2$0FOF2##2FOF04O[P6$!%0DJ4"
    /* R */ "=T\\VPNOK9'! 5R_M=<EUQ6# )ES9$$.K\\C' (DR7##-I\\E( (EXE12>QT:% (F_SDKXXB*\" (E[J=L`Z9#  (DS:)5NZC)! (DQ6!&;VT7$ )ER7\"\"-I[G,\"5R^F,#$;YYC0<S[M5$!.HVN:"
    /* R */ ":Q^ZPNRSD.\" 1Lf]C;FZ]B( %>]Q/#-JcQ. $=\\Q. 'C`S/ $=]V7-6M\\H* $=`aMHT\\O5$ $=`bPN^`D)! $=^W:4J]M/\" $=\\Q.#5U\\@' $>]Q.!*F`R2\"/KeZ9&#6YbJ17O]VA+\"*DXQ;"
    /* R */ "-L_^[[]aT8(\"1Zm]POZooX>)1ZfE.,\?cuoT/1Zc=$!5[rsY11Zc\?%#7]pjP.1[iO<;LimW>)1[od[\\gteA*#1ZlZOR`qb:$!1ZeE/1C`bH3%1Zc=$\"0J]aM-1Zc=$ '7RkZ1-LR6# \"*\?VM-"
    /* R */ ":XaZUVYVD-\" ;emTGIUf_@'!7bc>*+<]lT2\"7a`7\"\"1VmZ7#7a`9%&6YiP/!7bhL=\?Nb_@& 7dp]SZhfL0# 7cjPCPhfF,\" 7bc=*8Xk[:% 7a`7#)CdkN-!;ca<'$0PkbB+:UT=-$%9T]L4"
    /* R */ "5VffdcaXE0# <h|sgckrgI+ <hx`B:Onw[3!<hvW1$=fx`7\"<hw^>4IktX2!<h{n_[goaB( <h|skmvnN/\" <hyePWnqV4# <hwY78XrjG) <hvW0'Agt\\8$<hvW0!0SqnM,5VaI, %:WaN/"
    /* R */ "<W\\XWWWXVJ4%Ec[JGGGLWZL4E]G-(((/BX\\@E[B%   ':V_CE^L40007HZW<Ed`ROORX^WC-Ed`QOQ^jcK1#E^L404Ia`G+ E[B% #3M]P3#E[B% !(9QUB-E[B%  \"+\?RQ9<L9$   $1DL9"
    /* R */ "A\\_UQPPRTP>,MnhJ<;;=K^\\@Mm`7#!!#3VfKMm`7\"!!#2SaGMngH988:FUR9MonYONR]^M7)MnhJ<;GcgE)!Mm`8$#/QdN/\"Mm`6! %<]_@&Mm`6! !,MdQ2Mm`6!  $9ZaDAYP1!   *DS@"
    /* R */ "=UWSSSSSVO7&F]N\?\?\?\?BQ_R6FW9$$$$'9YaCFW9$$$$'9X`CF]N\?\?\?\?AMZP6Fc]SSTX^[J4&F\\I889EZW;& FU7  !-JVB) FU7   ';SP5#FU7   \"+F[K0FU7    $8W]@=H1    !(=N="
    /* R */ "@Z]WTTTWUG2$KiaLEEEJX_L0KdQ1'''+>]`AKcM+   !0TeIKcM+   $7YbCKfY\?778>P^P3KkiYTV]dbO5%KiaLEIYk`=% KdQ1')9V^D)!KcM+  &>[Y<'KcM+  !,IaU6@RB(   #3KQ:"
    /* R */ "9QVPOOOOLA0#@YN<999=JUG,@S>&!!!$5TU4@S=%    .OW6@T@)%%%(9RN0@ZP@==\?CJK:'A^[NKNW]O7'!@XJ747H\\Q3# @S=% !/LXC) @S=%  %:US8$@S=%  !*CXK.8F6#   \"0GI1"
    /* R */ "F\\\\VUUUVSD0#RiZHDDEJX^H+RdH,&&'+@_Z5RcD&   !4Z]8RdI.(()-C_W3Ri[IEEGNYZD)RlcURU_g\\C,\"RgR;6;OeX6# RcD' #4T]C( RcD&  &\?\\X9%RcD&  !-J`Q2FR;%   #4NQ8"
    /* R */ "Kad_]]]_YE0$Ywt`SRU^icH-YwjF0.0@^o\\7Yvh=%\"%6Yp_8YwmL97;KdkP/YwudYY_ikW9%Ywt`TZkwhC(!YwkG2:VpiE)!Yvg<#%<_p[7$Yvg<#!-NnlJ+Yvg<# &<^p^<KaU5\" !*AZZB"
    /* R */ "JaeddddbXF1$Xspd``agohM-Xn[>556Dbu`6XlR/##$5Ztb7Xo^D::=LfoU1XtpdaaelnZ<'Xsna]bpwfB(!Xn[\?5>YqgA' XlQ-!&AfpT1!XlQ- !0SpgC(XlQ-  %=br\\7JYE)  !,H^X<"
    /* R */ "G_da``ab\\H0#Srpa[[]eogI-So_A557Ges^9Sn]<//1Bct`;SqkYRRS]jhN1SrrfbfoqeN5%SpeLCOis_>(!SmY4&2TphF) SlW0 '@dpX5#SlW0 !/PmgE)SlW0  %<`oY7GYH,  !.I\\V="
    /* R */ "Kbgffffd[G0#ZwwlffgmrhJ,ZvkK:9<Kgu^6Zvd:#\"#5Ytc:ZvhD102Bas^6Zws`WVYcnhK,ZwwlgiqvkN1#ZvoWIPeuf@& Zvf\?*0KkmN.!Zvd9\"#4WqeA'Zvd9\" &@erZ7K`S2! !.J_X="
    /* R */ "0Oa^WUTQK\?.#7cvcLCFOXUA*8etV3&*9LVI/8etT/!#.DTJ/8etX8,.:PWF,8ewcKEKVYM7&8ewfPM[dT9(!8eu[<5H^W;& 8esS.\"1O_M/!8esS. &;X\\A(8esS. !,G_U32T_G+  #0GK2"
    /* R */ "4Vea```_W@) ;htbYYY^h];%;giC1119TfN,;gd6   $\?aW2;ge9$$$*F`O-;glL<<=GZX;%;hpXLLTb]@( ;gjF44EaW3\" ;gd6  /S]\?& ;gd6  &A^S1\";gd6  !/O_E)4US1   $9RI-"
    /* R */ "-K\\ZXXXXP=*\"2VaPHHIOXW@(2SR5)))/F`S/2RN.   \"9]X22RN.!!!&@_T/2TYC99:AS[F*2Xg]XX]c]F/#2V`OGIUeY6\" 2SR5()8TX;%!2RN.  (@VM3$2RN.  \"-IZG*-FB+   #6MF,"
    /* R */ "3S]XVVVVO=*!9_`KDDFM[W;%9[R1'''0J_L,9[O,   &A^Q/9\\S3))*2K\\H*9_aLEFIOWP6$9agWSWadR8& 9]Y\?7\?TaL-! 9[O-!&9UU9% 9[N, !*D[M/\"9[N,  \"2Q\\B(3LC)   &<QF,"
    /* R */ ";Zfb^\\]`^L3%Dm|o[QUbpjP2DmzdA/2Ggwf\?Dmza8#%<byjBDm{fC15Kiu_;Dm|p\\SXepfI.Dm|qcbmtlQ2#Dm{gLLculK+ Dmza;3OnrX5#Dmza8)\?`rgH-Dmza8&0Ljr]:;ZdP2#%6QaV9"
    /* R */ "9XggggfaS=*\"Ak{tlikon]>(Akv^E=ARjnR/AksQ.#';^pZ3AktW;15GdoT0Akyk]Y\\fnbC)Ak{tllsufI.\"AkwdRThr^;% AksT53NifF*!AkrO+#7Zl[9%AkrO+ *FfkO/9X^C) #2M]O2"
    /* R */ "7WfeeeeaS<)!\?jwkddeln\\:%\?ilK97;NkmK+\?if;#!#:bpR.\?iiD/-0DgnL+\?ir^RQUbn_=%\?jxlehpscE+!\?jqYLShqZ5# \?iiB-3Nkc@& \?if;#$9]nV3\"\?if;#!*GiiI+7VT4\" \"3P^L/"
    /* R */ "BZaYPMRQB-\" <aoY\?9CVY@( 1YjM+\"*E\\M- 1XjM* '\?ZO. 1XkQ2)3JZI+ 1Xo_HDMWP:& 1XpbOO^]D+\" 1XlU9:S_J-! 1XjM*&=XY=& 1YjM+!,H^Q3#<aoX7&$7WbM4BZaV@+\")BWU@"
    /* R */ "8O\\UIFJK\?-\" 1OgX<4=PXA( 'FaN,!'DaR. 'FaN+ $\?aV0 'FaN+!*G^L+ 'FdW<6BRO7$ 'FfaMO]X<&  'FdW=A[\\>&  'FaN,)D]R3# 'FaN+\"0P_I,!0OgV6%%<\\_D-7N\\S=)\"+EWM8"
    /* R */ "DY^YPNRQC0$ DivfLCSedJ- :exa:+>ar^6\"8dx_6%7[sb9\"8dx`9*>ar\\5\"8dyhKCUieH, 8dzm[[lnT4# 8dyfKNiqX5# 8dx`94SojJ,!:exa9)>ar_<'DiveE-0LikT:DY^WF0'5OZTB"
    /* R */ "<OXVKGKK>-# 7XphI<J`aG+ .Rsh<&6[r^5!-Rsg:\"/Tse:\"-Rsg;$5Zr_6!-RslI;MffI+ -RspXVinS3# -RslKKiqT1! -Rsg<2SofC( .Rsg;'<ar\\8$6WpgC*-IijO4:NXUD/&2KVN<"
    /* R */ "8Xc[UTUWSA-#\?jsXEACN^_G-\?jnG+%&0Nk`9\?jmD' !+Kj_8\?jpP835BY_F+\?jvaTV\\^WD.\"\?js[MWifG,# \?jnJ1:VcK-! \?jmD'(@]^@' \?jmD'\".LdV5#\?jmD' $6WeM.8XZ<%  '\?WO3"
    /* R */ "6VaYVVWXR\?+\"=fkQFFIVd\\\?'=ea9''*8WgO-=d^4  !.OgS.=eb>--1@ZcI+=flVLOT[^P6$=fnYR^keM5&!=edB5HbdF+! =d^4\".KaV7$ =d^4 #4TcN0#=d^4  &>\\`E*6SN/  !+BUI-"
    /* R */ "\?\\gggge`Q<)!Jp|ulhlrq]<&JpydG<G`vqO,JpxZ3#.OquV0Jpy`\?2<YsqO-Jp{o_Yanp\\<&Jp|unpxu^\?)!JpziW_tuX4# Jpx]<AcvfB( JpxZ3-KmtZ6#JpxZ2#6YtnN.\?\\bK-!'\?ZbP3"
    /* R */ ";Yd_ZZ]\\O7& DmvbPN[jmV4\"DmqO2,<[thA&DmpJ*\"/RrkE(DmsT93\?\\pa=%DmvbPP_mgK.\"DmvbRZptY6$ DmsV@MnuX4\" DmpL/:atfE) DmpI)+Kks[6#DmpI)#6[umK-;Y\\\?' *E^bO2"
    /* S */ "\"'5KY[YRC.#!)=LOOOMIB7,$/S^C.,++/4/%1ZgG,#  #'&\"1Zn^F-!     -L__M1'13,&\"$/682'1LTG7'     !-EU[I,\")*%! %1HaT/'6<3-,1;K[N-&5BKNOSXVJ9(#)7LY[\\[M4&\""
    /* S */ "#->NTTSN\?.# ,DVUIBA@=3'!4U]F.&%',+$ 6Y^B*\"!!\"\"! 1N]P\?60)$!  '6HQQPLD8,$ !$,7\?GPVTG2$  !#&,5CV]I-#%$! !#.JbU3*66,&%&1L_O/-CNICABJVS=('8KTTTTSK:*\""
    /* S */ "\"*<O[]]]UA,\"(@[c\\UTX[O4$0ThV<0/4==/#3ZiM/$!\"%&#!-Of]H<5/(#! %9R__]ZRE7*\"!&2@MW[_bY\?(  \"%,26C[jU0\"''#  \",Ji^5):\?5.-/:TjZ3-IZWRPS\\faF*(<PZ\\\\\\]UB.#"
    /* S */ "!);LTUTTPB-\"&=UZOFCFJB/\"-N`K2(&(,,&!.RbJ.$!!!!  )E_]J=71)#  #0GX[ZYSG6(! #+6@KU]`W<&   \"%+2>UdO-!\"!   !'BaV0%.1,'&'0JbR.)\?MKECEN[ZA(&9KRTTTUO=,\""
    /* S */ "\"-\?PVWVTM<) )BZ\\QIHLNB,!0UdK2))-20'!2ZfH-#!!\"\"! .Pg^I;4.'\"  &:S``\\XPC2% !&2@KSY`aP5$  \"&+07G_dJ+\"##!  #0OhU0'35.)(*8TeO-+CPMHFIT^W<&(;MUVVVVM;)!"
    /* S */ "$0FY][Z[\\T=)/Jel^PMQYYD+=bviH0+.7\?7(Bj{lK3+)()'\"@h|ucTLD9.$ 6Woxwsoh]M8('8PcnruwvoX8 %1@JQZix}jB%++)*.8Sq}lC2EB2+,4Poxc>:W^SMMScofK02IWZZZ\\_YF0$"
    /* S */ " &9SbfffeW<'(>\\pqjghmlT25[vu\\C:=IUK1=g}uX7&$)/.%7^xzjSB:6/% *BauyslhcT<(!)>Wemv||t[6 !&09EXjw|h='/.&\"'4Ol{h=5PSB97=Up{g=7ZmjfehqwpW5*@Xdffff_L6'"
    /* S */ "&5L^fggf`O6%3SmvsnmoqdC(>gzqZIEJUT<'Bk{lM6..34,#=dysaPE<4,$!0MfprojcXG2$$0AQ]fmrsiN0#&*.7@L`tyd<-:7-*,6Qp|jA;Y]OFDK_tyb;<arpmmotugK.0I[bfggdZF0$"
    /* S */ "#/EZcffd_N4#,Ihtpjhjk^=%6_xpTA>AIH5$<g{lK3,)*+'!7`yucSH>5+# ,Jgtvsnh]K3$#/CVbjpvwlO/!\"(08AMau{c9'/.(&(2Mo|g<3MSH\?<CYsy_65XkkihjqtgH++BV`dfecYE/#"
    /* S */ "(:M]c^\\]\\UC*-Lgwr\\SYbhS/0Wt|jB19HWJ-1Zx~jB/045/$1Zx~s\\PM@*  -Lgvzurp_B/$$/B_prvzvgL-  *@MP\\s~xZ1$/4423Gl~xZ1-LYI<<Nn}vX11Zqf\\\\euzpS/-L`a^^`dbWC*"
    /* S */ "#,>R\\][WM9'!*EapqmkkcJ/\"2\\wtbQNRRC.\"6c|qT://0,%!4`zucK:2,&! /PkutkbZM9(\"&8L[eltvnW;'\"&,5\?L^qxoQ.%,-+,2C`vwZ2.HPGABOfvrS/3Zokggowu_@(.Ladddff[B,\""
    /* S */ "\",AU_dc`ZH/!(Ccrqmkkl]9\"1YwsZHDGQM4\"5a{oO6.,..&!1YwvdSH\?5+# (Ccsvsni^I1#\"+\?S`hpwxjJ+!$(.6>Lcwy]3(45.*+7Us{a41Q]RIEMcwuV/1Uklklnrq`@'(;MX^cc\\P=*!"
    /* S */ "\",<ILKHGG@1$(>OJ=647DM\?)-KU>'! #/>;).OZD,#! $*+$*G]YH;2(#!\"!%5JY^]UG:/%!!%-:IU[]]P7% !\"%*08HZaL-\"'*%! \"*>WS2%4;/#  $6RQ2(=KC8449FSG,$3EKJHHJJB2$"
    /* S */ "'3BLOORVP<) 5R]O@;@Q_T3!>efC)\"&4MQ5!\?gjG,$\"%39+!8]n]H<2)&&# *B[ba`UG:.$ !)6BP\\aa^N3$#%$&.7APcfL..8.#!\"&3Qk\\7:RF-#\"%2OeS19Y\\I<:\?KWR9&,CUUONQSI6& "
    /* S */ "#0CQTSTTL<+\".I[SD\?BLZV<&<^]=($%.ESA(>_]=(#!\",82%2O_TD92,(&$!%5JUWUQJ@2&!!$,6@JQVZR:&#%#\"&+1;QaR3-81$   %;]_>8QK4'$%+A]Y84NYPD\?@HVXC+&4ERTSSTN>,\""
    /* S */ "%6KVRKJRWO:'-Ne]G:9EYbL-4[iM/#\")=PG,5^kP3'$\"(20%0SjcQE:/(%\"!'<S^bb\\PD7+\"!'0;HW^ac[D*\"$$$*3<H]lY3)52&!\"$-Ih_72MN6&\"#-He[51RaTA8:GY^J-(>QWQJKRSD0$"
    /* S */ "#/@HFCDILC/\"+GWH723;OU=%3Y^;$  %9J;&4\\cC*#! '0-#-Ne\\I;3+&#\"!%6N]^[VL\?1&! $.:GQX^^R9%\"%$#(.6DYeP.*60$  \"(@b[42LG.\"  %>_W21PWD623<NXD*(<KKFDEIJ\?-\""
    /* S */ "&8R]ZWWVP@+!6UlgQGGMVM2#Bhu\\8((0@@.#EmycD73--*$!Cj{uke[I8,# =_sy}}uiZG0#1FXhx~|zueI0$,6I^gjqxwc\?&+),4:CWnyiB4A7*(*6Nho[:9PPIGIP]e]E./DRVWWZZRC.#"
    /* S */ "'0>OWVTSQF3%8P^ZOEADOVI2DhoV:)%(6IK7Hnv_A,%&+49/Io|r]IA@;3*$\?av{vnkiaP;*+\?Zhjmrxxq^\?$-8\?AESfv}oI090'%(5MgxoI=OB/'&.C_tlG=VXLCAFTfm[:/CRUTTVY]S;("
    /* S */ " &<TWQONH=3()@[^I;88\?OR89_nU3# !'>L8AkyeJ;6.$&,(9_xzohcT@2& )@[ku||uk[\?) &2@Uchpzx_9(,&$/6;JeykA8L>'! \"+InkA@ebB*\" #=ikA9Xg^I;89F\\X9(3BTWQONH=3("
    /* S */ "#0DPOJJLLG8'-Kc\\F86=N\\O/9`pW5$!%7NJ/\?gvbH7.)*11&9`xvk_RG<1'!,JfuxwsmdS;(#/CU_govyrY5$),06>K\\oyh@,;3$!%*:YsjB2NK1# \"0Roc<1Q[J;58E[cN/(<LNKIKPQF2$"
    /* S */ "'9JNF@DKMD1#6U`O914@RW\?&FheA& \")=L=&LonQ8,('+2-#Kozp`OG@5,%!ActzysngZG4%.DVdmty{wkP0&-4=GR_kvyc<17+%(.5EbvgADS\?'! #6Zra:D^YA306JaeM/2GRLC\?DPRE2%"
    /* S */ "$2GSSOORRH3$1Oc[F;<EX]E*@foP/##)>QC*Gnu\\\?1,'+40$BizseYNC80'!3Rlvxupi`O7&%4IZdkpvxnR2%*-3<DO`ryf\?3>2%$'-\?`wlD@YM2%\"$6[sd=>]aO@;>NceM/.BQTQOQVUE0$"
    /* S */ "!*:FHHIMM>) (\?SL<68EWR3!0S_B(!#,CI2!2XdH-#!#+0(!+Kd_J;3,&#! #4O_a_ZN\?/$  $/<KX_b`N4$!$$$*2;KaeJ+(41% !#/NhW10KK2#!\"-LdR.0P\\J:68CVX>&(<MPKJKNM>*!"
    /* S */ "#,<OXWVWSF4%(@W^VKFJRT@),NeZB0),8B8&-Qi_M>/&'*'\"*FcmmeQ<1*#!%2HbrtmaUC1$!#-AR\\fpp`C)  \"(/7FZkkO,\"&($!#+;TfQ-&5=2)'-:QaM,)ARMFFKU[S>(&9LTVVXZO9*\""
    /* S */ "#.@OUTSOF8(!,HacPB\?@A:+!5\\tfB*$&,,%!9cyoS8,(%\"! 8`xxlYLA1%! 0MequsoeP9*\"%1AQ`luxo[@* \"(1;I]qyrW3\"$##%,A_tw^6)30&#'5SmoS0-\?E@>@J[fZ\?(&4EORSVXN:*\""
    /* S */ "!)<Q]aa_VC-\"&=\\mj`^bfX8#.QqoT;5<KK4#0WtmM1&%+-'!*JkrcN\?5,%! #4Qelke\\N9(! %0\?P]gon\\=&!!\"%,5D\\rrS.&01)#\"+Gjv\\3.JTG939PntX1.Off`\\`iocE)&8M[`aa^T@-\""
    /* S */ "\",>S`dd`S=)!)D`ljdchgS2\"1XrhL:9COI0\"3^udC,%(--&!0Urp]I<2)#! '>YjnkeYG4&!!(5FVckpjT6$!#%)09IculK+'44*$$3TrtV//MVI>;E_uoN,/QikhgkroZ:%':R`efe_O9(!"
    /* S */ "$3IXYWWZZK2$/LecRGGRcbH,7\\iR5((2JXJ/8]hQ4'#%/84(2PdaQB94.*%!(7KZ_\\YUM>/$!$-8DMT[b`K0\"%%$(-2<Rg`<,94'! !(>]cA6OO;-((0Gba>1L[XMGGP`eQ3%4JXYWWZ[N6%"
    /* S */ "\")7FNPPPK@2%(=QOB<<>HRH./P]F+#\"%2GH0/P`L2&! %/1'(\?VZL=2-)&$!\"+=NSOLJC9-# !'09@HPUTE-!##\"$(-6EYV7)40%  !$0NX:2JI2%\"\"%3PW9.GQG>;;\?JVL0$/<HNOOQOD3%"
    /* S */ "!*=OVVVWSC.#'>Z]OFFN\\[A(-OdN2('.APB).QdN0%!!(0-$(A]_N\?5/)$! \",BV[YUPG8*\" \"(3>GPW]ZD+\"$$\"$)/7Kc[8*87(!  \"5[b>3PV\?-''+\?^]:.J^ZMFEKW]K.$0CRVVVUQC0$"
    /* S */ "):SbfggbQ7% ;ZosppruoT0 Glt`OKQbo]5 HmqT905FRH- \?ao`LCBC</$ .E\\cdiiaP9& #*6CTelon\\=(&,--3=HYns\\;6LL<0-4HcthDCdl\\NJMWgn[:;\\tvqpqpjY\?+(=ZggggbQ8(\""
    /* S */ "#.BT^abaZG2$*Gdld]^gnhM.3[teF45CYeS35_ub\?+&*7\?9*/Roo\\KA94.&\"&:VgkjgaWH5&!&2BQ[ahnkV5$(**.38F]skE1CG7'!\",JmoJ;\\iW@43;UpjD2Phld^]ajjU5$2FW_aa`YJ6&"
    /* S */ "$1GZbbcaS;)!2Ngmd^clmY9%@fubD6;Nb]@'Ekw`\?,(1@@1$<_to]K>75.%!,C\\knib\\TC/#\")8HU[akpeJ.&,-,/4=Rkua<7JH5&\"&:^viC@ahT=56Ecs`<6Tjlc]^ekaG-&5K]bbb`T\?-#"
    /* S */ "!'7ISUUUM:)\"$8PUKEFMVP8%(F\\J/'(/\?G8%)H^J.#!\"',)\"%=WXH:1+%!  \",@SXVPH=0%! \")6BKQTUL7% !\"#',2;M[J,$-/&! !&<YR/)\?I;+''+@YM-'=QRIDDHQR='\"+;KSTTRJ:*\""
    /* S */ " #,BX[UX[N6% )B]cSDK]_H, -OdS7(->G=* .QfT7('+,(\" .SpkSDA>2%  *GgvsmkfT9& #/F`kkousY2$+/9EFBNj|g8+APTP\?1\?d{g8+E_nl[MUmzd7$1IctuqsvnS0 #,B\\gggaO6%"
    /* S */ " ':P]`a_T\?*!$8Yje\\]fl]<%)HkiI54DZ[A(+MogD,%*59/$'Cgp_K=5/(# \"1Melid]Q>+\" #/APZbjm`B(\"&)+-2;LeqX1);E:)\"$4Vq`5-Md\\E65C^oY1)Calg``ekaD)\",\?S_bb_T@,\""
    /* S */ "\",;B@\?\?CJB,!(BTG4/04CI2!.S`A%  \".8-!/TgP5*$!#&# )EbgYJ=2)#  \".EZab_XI5&  \")3\?LYceT7$!\"!!$*4D\\fL+%,'!  !)FcT/,<5%!  'C^M+-EH:2019LQ:%(:FGB\?@CC7(!"
    /* S */ "\",<HJFEJQI0\"(BWP=439KP7#/TfK+! #1<0\"/UjW;-'\"$'$!)Dai^PC7-%! \".DYcfe]O;)! \")3@N[ei[>&!#\"!%,5E_lS.(1,\"  \"-Ki[20G@+\"!\"-KeS/0NUD846CUV>'(=NOIEHKH9)!"
    /* S */ "\"-\?MOKKPVK0!)E_\\F87@UW8\"1Yp[6$!'<G4\"3\\tgJ6-'+/(!-Oovl^PB6+# %7Tjtvrj[E/#!%2CUblstfG*$(''/9EWmu\\3.>4$ \"'8Xra55SI.#!#2TkW14X]I;7:GZZA(,EUSMKLOK<*\""
    /* S */ " (<Q^_\\_cU4\" 0Rmp`W`pgB) 6bzlI7BUV\?+ 8g~mI3363+$ 8g~u_QH5%   2UginriR:+$'1<>E^opl^F2:JJ:0\?MVir`CA[fX>0,8YtpP-Dcm\\@/8YsmN ,Hdn_QVinV: #/F[_[]aW9'"
    /* S */ "$.>QYYZWJ3$ ,DPOMLOVT<'!4VX<,+.:B6& 7\\_@,'%(*'\" 4XgZKA6+$!  -G[a`]UH:-%!$.9BLZfg\\F1$!#$'/>RdlaF,&.,$#'5PknU2.EF4+*5RkgM/2Q]SJJRdjT9',EVYWVZ^T<)\""
    /* S */ "\",@TaffcV@,\")DbpniiprcD*4[uoT@@PdfO07axlL3+2\?E;*1UrufRD;6/'\"'<XjpnibWF1$!'4CR]emqhN0(13//4=Ohwf@:UYE.%'8[vnH\?dtfN\?=JevgA1NgqojimqhN1$0BVcggdYE1$"
    /* S */ "!);O]ab`UA-\"&=]lg_`iocE*-PqmO87G_fN./UtmK1(.<D9)+JlteRE<6/'\"$5QfmmicWE1$ %0@OZckpiO1%*-,.2:Kevg@0EM@,#$3UsmF5WkaI97C^tg@,GcmicbgmhP1\"-\?R_cdaWF2$"
    /* T */ "5MWWZ_`[XWM50AHHQdgVJH@/$'))6TZ\?+)'#    /PW8#       /PV8#       /PV8#       /PV8#       /PV8#       /PV8#       /PV8#      !0QW9#      !-EJ3#   "
    /* T */ "=QW[bffb[WQ=;HJUm||mUJH;+-+<c{{c<+-+\"\"!5`zz`5!\"\"   4`zz_4      4`zz_4      4`zz_4      4`zz_4      4`zz_4      5`zz`5     #8azza8#   !$5SddR5$! "
    /* T */ "\?W`begea`_U=@W_hw|tf_]S;/:>Om{jM=;5+$%(\?hyc<'%$\"  #<fya8\"     #<fya8\"     #<fya8\"     #<fya8\"     #<fya8\"     #<fya8\"     #<gyb9#!    #6UcR3#!  "
    /* T */ ">W``aegeb`W><S[[dt}uf\\S<*257Ij{kL82*!\"\"$;ezf>&\"!   !9dzf=$     !9dzf=$     !9dzf=$     !9dzf=$     !9dzf=$     \"9dzf=$     \"9dzf=$     \"4ScU7$  "
    /* T */ "                        '))))))))))'\?JJJJJJJJJJ\?\\oooooooooo\\g~~~~~~~~~~gg~~~~~~~~~~g\\oooooooooo\\\?JJJJJJJJJJ\?'))))))))))'                        "
    /* T */ "H[ZWWWWWWZ[HO]PGGGGGGP]O=A1((((((1A=((#      #((                                                              \"%((((%\"    (:FGGF:(    +DUWWUD+  "
    /* T */ "IUPMUa`TMPUHPS@;NnmM;BTPA<)%>ih=$*=A-*##=ig;\"#+-\"! #=ig;\" !\"   #=ig;\"      #=ig;\"      #=ig;\"      #=ig;\"      $>ih<#!   !%0KnmK1&!  !(:Pa`Q=+\" "
    /* T */ "APNJP[\\QKMO@FN@8E`cH9>JC88)\"3WZ7#'56('\" 2VY6!\"&'    2VY6!       2VY6!       2VY6!       2VY6!       2VY6!      !3VZ7\"     \"*@`bE-#    $3HZ[K6&  "
    /* T */ "ITQRZccYQPTILM@D\\utYC\?LK;4&.OrpK,&4;*&!+MqoJ)!'+!! +MqoJ) !!   +MqoJ)      +MqoJ)      +MqoJ)      +MqoJ)      ,NqoJ*    !&6VtrS5%   !*=RaaQ<)! "
    /* T */ "OWPR[de]SPVNVR>C]uxcF=OTD9&.QrvY2%6B-(!,PrvX1!(,!! ,PrvX1 !!   ,PrvX1      ,PrvX1      ,PrvX1      ,PrvX1     !.QrvY2!   !(=]uxbA*\"  \".FZde]I1# "
    /* T */ ":WeeffffeeW::WdfoyynfdW:)49>TrqS=94)!!!(FmmE'!!    'EmlD&      'EmlD&      'EmlD&      'EmlD&      'EmlD&      'EmlD&      'EmlD&      %<ZY;$   "
    /* T */ "D]ffggggff]DF`ilt||tli`F0;\?HawwaH\?;0\"$$1TtuU1$$\"   -RttS.      -RttS.      -RttS.      -RttS.      -RttS.      -RttS.      -RttS.      *E__F*   "
    /* T */ "6MVW\\bbZWVM60@GIXpmTHG@/#'(+Cgc=)(&#   #=ea7!      #=ea7!      #=ea7!      #=ea7!      #=ea7!      #=ea7!      #=ea7!      #=ea7!      \"6TQ1!   "
    /* U */ "9QE*    *FQ9AaR-    -RaAAaR-    -RaAAaR-    -RaAAaR-    -RaAAaR-    -RaAAaR-    .RaAAaS.    /Ta@>b\\8$! $8\\a>6ZgQ8,,7OeY6*C^dXNNXc\\B*\"+\?RZZZZS\?+\""
    /* U */ "8K;%   -LbX8@ZE'   1[xj@@ZE'   1[xj@@ZE'   1[xj@@ZE'   1[xj@@ZE'   1[xj@@ZF(   1[xj@@\\M/# \"4\\vf>\?b]A+$)>_lW6=bkU;2<Pc\\@)2QhgXRYa[F.\"%5N\\\\[]WB.# "
    /* U */ "9I8$    $8I9AW@%    %@WAAW@%    %@WAAW@%    %@WAAW@%    %@WAAW@%    %@WAAXA%    %@XAAYD(!  !(CW@<UK0#  $2KU;0HQA-&&-BRJ2%5HLFCCGNK8'!%1BPUUQE5'!"
    /* U */ "=ZW7#   \"4H<Gmj\?$   \":UEGmj\?$   \":UEGmj\?$   \":UEGmj\?$   \":UEGmj\?$   \":UEGmj\?$   #;VEEli\?$  !'AYE\?dgB&  \"0O]C2RdN2&$*@\\Y:&;V\\OB\?ERWC,!(9NVTSSM<+\""
    /* U */ ">XO/    .MW>Ik_4    2\\jIIk_4    2\\jIIk_4    2\\jIIk_4    2\\jIIk_4    2\\jIIk_4    2\\iHGj`5    3\\hG\?c`9\"  \"7^dB2TbJ0((0IcX7'\?Z]OFFP^[A)\"*=PWVVXR\?*!"
    /* U */ "0ID,!   (\?H05XS2\"   +JU55YU3#   +JU55YU3#   +JU55YU3#   +JU55YU3#   +JU55YU4#   +JU55YW7$   ,KU53W\\\?'  #2QU4-L^N3%%-DYO0%7QYMB@IVU\?)!'7ISTRRK=,\""
    /* U */ "9I8$   !0MU:AV@%   \"6^gCAV@%   \"7^gCAV@%   \"7^gCAV@%   \"7^gCAV@%   \"7^gCAW@%   \"7^fCAYE(   \"7]c\?@^Q0!  $<^[89Z_C.()3M`M.,FZXLGHP[T9%#-\?MTUUTK8'!"
    /* U */ "H`_G*  +H_`HUuuT/  /UuuUUuuT/  /UuuUUuuT/  /UuuUUuuT/  /UuuUUuuT/  /UuuUUuuT/  /UuuUSttT/  /UuuUNpuY3\"#6[vqPBdteF24LiucA1LfmaSVfqgJ/$1FX^\\\\_ZH1#"
    /* U */ "H`X8# (B]g`HUvkA$ +Nr~vUUvkA$ +Nr~vUUvkA$ +Nr~vUUvkA$ +Nr~vUUvkA$ +Nr~vUUvkA$ +Nr~uTUvlD'!+Nr}sRQqoP2$,OrzhHDcpcG27WroT62JblaRSekW:'%1DX^[[\\O7'!"
    /* U */ "G`aJ-   .N\\GTuwY1   3]pTTuwY1   3]pTTuwY1   3]pTTuwY1   3]pTSuwY1   3]pTRswY1   3]pTLovY1  \"6_pTBgu[5\"\"*EhpR6[rfF10B_qfE+FclaUT`leI0\".BU]]]^VC.\""
    /* U */ "KagX8$$8YgaKYw~k@$$@k~wYYw~k@$$@k~wYYw~k@$$@k~wYYw~k@$$@k~wYYw~k@$$@k~wYYw~k@$$@k~wYYw~k@$$@k~wYRr}mD'%@k~uVAavrU80Fl{oO-Fbsn[PZmlZ\?#,@Zd_Z[XI7+"
    /* U */ "6Qc]B( &=[Y;Bi|qL* (GnmEEm~qL* (GnmEEm~qL* (GnmEEm~qL* (GnmEEm~qL* (GnmEDm~qL* )HomECk}qL*\".NqmE>dzsS3+=]vlD2RqwePJZoyhA&<_uvqptzsV5!+AYegggeV:'"
    /* U */ "E^cM.  .Mb^DQsy\\3  3\\ysQQsy\\3  3\\ysQQsy\\3  3\\ysQQsy\\3  3\\ysQQsy\\3  3\\ysQQsy]3  3]ysQNqz_5!!6`zqNFl{gB**Ci{lG9`xt]II]tya:+GessnnssfI,\"-ATaffbVB.#"
    /* U */ "+GR:%       .TcC&       .TcC&       .TcC&       .TcC&       .TcC&       .TcC&   \"%$!.TcC&  \"-94&.TcC&  %<WK,-O^F.**/F^O-(<MOLKKLOM<(\"(5IWYYWI5(\""
    /* U */ "0MK.    /LM05\\Y2    3[\\55\\Y2    4\\]55\\Y2    4\\]55\\Y2    4\\]55\\Y2    4\\]55\\Y2    4\\\\54[Z3   !5\\\\43Z]:#  $<^X2.QbM4**4M_L,'=W^SIIR[S9%!)<OWWVUK9(!"
    /* U */ "<ZW6# !4VgZ<Fmi># !:g~nFFmi># !:g~nFFmi># !:g~nFFmi># !:g~nFFmi># !:g~nFFmi>$ !:g~nFFmlD' !:g}lDElsU1\"&Akzd=>bwiH5<WsrR00Lirg]bop\\;&$0G\\bab`P:(!"
    /* U */ "9XgX9$$:YgX9Bk~kA%&Cl~kBBk~lB%&Cl~kBBk~lB%&Cl~kBBk~lB%&Cl~kBBk~lB%&Cl~kBBk~lB%&Cl~kAAk~lB%&Cl}i@>f|nH,.Kozb;5Yus\\HK`uqS1)Aasrlmrq]>'\"+AXceeaT=*\""
    /* U */ ":YcM.  /OcX:Cly]3  4^ykCCly]3  4_zlCCly]3  4_zlCCly]3  4_zlCCly]3  4_zlCCly]3  4_zlCBky_5!!6azkB<eygB++Chyf=3Xts]JJ]ssV2)Barsmmrr_\?'\",AU`dd`U@+!"
    /* U */ "ETVUJ4$,ESSELgsmS5$-LddL:^xkB'!$:XX:0Wvg8   0OO00Wvg8   0OO00Wvg8   0OO00Wvg8   0OO0/Utf8  !2QO0*Gfa8  (B\\R0#0JT@22@]eL- #/AOSS\\eU9&  \"/FQQRM9'!"
    /* U */ ">RYO7%\"+=PVC6L`V7$\")9S_F%7TO0!!\"+FW> 1PM.   &BT= 1PM.   &BT= 1PM.   &BT= 1PM.   &BT< 1PM.  !(BS< 1QQ2\" \",BL7 0RZA,'+5BA/ -L`YJEGLG6& ':NXVTTQB-!"
    /* U */ "F]\\H0#\"0HWR@EjhC)!!)CYK3<eb8!  \"8N;$;eb7!  !7M:#;eb7!  !7M:#;eb7!  !7M:#;eb7!  !7M:#;da7!  !7M:#5Z^:\"  \"9N:#+I]G+\"#+CN6\"#8W[F::CMD,!!*@SRMLK@/# "
    /* U */ "BWYI2#\".EXXB;UW\?*\"!(=WX<.GG.!  !/JK0-FE,    -HJ/-FE,    -HJ/-FE,    -HI/-FE,    -FG--GH/!   ,A@+,IR:%  #0>8'+I\\K0$$,;\?1$'=UYJ\?>CF;)!\"*;MSRQM@.# "
    /* U */ "CW]U@* &9NRB<YhV9' %3DI:+J^F)! !&.1)(F\\B%   \")+%(F\\B%   \")+%(F\\B%   \")+%(F\\B%   \")+%(F\\B%   #*,%&BYF)! !)41%#5OO:+'*9E7%!)\?TSHDFLG2# \".ERSSQG4&!"
    /* U */ "G\\_S=(#0FX[HAbiP4%\"*>X]B2W`@'! \".JO30U^>$   +HM10U^>$   +HM10U^>$   +HM10U_>%   ,HM10UaA%   -IM0/UdF)  #2JG--OdR5'%,>I;''<U]QDAGMD.\"\"(9NWTRRH4% "
    /* U */ "CV]\\UE0&1EOBB]qp[B/%-\?I>0MmlJ-$!#(+))GjiB%      )GjiB%      )GjiB%      )GjjD'  !\"\"!)FimL,! $**#'\?bnW6$ )86'#2NdaI3-8G=(!'6L_^RLMG5% \"%2IVUSJ7'!"
    /* U */ "@OVXUD+&9LSD>ThsgH+&9S`L*\?cva9#\"+DVA\"6_u]3  %>P<\"6_u]3  %>P<\"6_u]3  %>P<\"6_u]3  &@Q<\"6_u]3  )FT<\"6_vc=% ,IS9!3YsqW8-7KH0!+EcriTJJF7' #/EUVQNG7(!"
    /* U */ "<IOPI9()<HI=<RikV;()>ST@+DlpL.##1GI3#=inF'  *@B-#=inF'  *@B-#=inF'  *@B-#=inF'  *@B-#=ipJ)  ,B@+#<huV0!!2G<&\"5Zqc@-->J6\" )\?XbSEDIA-! \")9HJFD=/$ "
    /* U */ "F\\c]L6&(;PVECiziE,#$2LW\?8dzd7!  &>L48czd6   &>K38czd6   &>K38czd6   &>K38czd6   &=J26`yd7   &=I21Xug=#  (\?G0)HloP1%%2D@*#4UjdN\?=CC3$ &5KXVPKA3& "
    /* U */ "I]bb]K/)>U[IFiyzjI,';X`F6_zzb9#\".KS63\\yz_6! *GO33\\yz_6! *GO33\\yz_6! *GO32Zwy_6! *GO3.Pow_6! *GO3'@bta9\"!-IN2\"3UphF-+9LH. )Ecm]KGLJ:( #0GY[URJ;*\""
    /* U */ "\?QYVH4%(;KN@<[qkK0#%7MS>0TtkA&!!+BH2-Qsj>$  (\?E/-Qsj>$  (\?E/-Qsj>$  (\?E/-Qsj\?$  )\?E/,Prk@%  )@D.*KpnG(  -DB+%@gsY9+,=J;&!0NfeUGFKD/\" $0CPRMH>/$ "
    /* U */ "G]X@)  +G\\XATiV:'  .TiV:T`\?&\"  .T`\?'T]7    .T]8 T]7    .T]8 T]7    .T]8 T^:\"!  .T]8 TaA)\"  .T]8 K^P8&  .T]8 8P_P5,,6RW5 )BfiVOOOOC, \"5Ua\\[[TA.# "
    /* U */ "4O[P6$  (\?H40FOF2#  &8@0$),*$!  \"&($                                                             #+0)\"  #,0( (BRB-$%0DJ4 +MiaF/2FOF0 (B[_M37JB/$"
    /* U */ ";Q[P8&!+ARO<2PcO0# %9NJ4'E[D&   -B>)'D[C&   -B>)'D[C&   -B>)'D[C&   -B>)'D[C&   -B=(&D[D'   .C=(%A]J)  !1G<&#:ZT4$#(<K8$!.KYL=:@KF/! $3GONLKD3% "
    /* U */ "0NM0! &=YcQ05\\]6! (Fkza55\\]6! (Fkza55\\]6! (Fkza55\\]6! (Fkza55\\]6! (Fky`55\\]6! (Fjv\\35\\]6! (FiqW15]_;$!*HhjO.3YdL5.8Si_@(+F]`WPWddL1##.BW]Z\\[L5%!"
    /* U */ "2ScO/  /OcS27dy_4  4_yd77dy_4  4_yd77dy_4  4_yd77dy_4  4_yd77dy_4  4_yd77dy_4  4_yd77cx_4  4_xc75aw`6\"#8au]42YseA+.FemQ/+GcgWJM\\dY>(#/DTYWYXM;+\""
    /* U */ ".MX@'  %:SL.2\\kJ*  &Be[22\\kJ*  &Be[22\\kJ*  &Be[22\\kJ*  &Be[22\\kJ*  &Be[22\\kK*  &Be[22ZkM-! &Ce[2/VjS2#!+JhZ2*Jg`D10@[jS.$7Vf`TS^fZ='!'8NZ\\\\[P;)!"
    /* U */ ",IS9$  %<TI,/WdB%  'EeV//WdB%  'EeV//WdB%  'EeV//WdB%  'EeV//WdB%  'EeV//VdB%  'EeV//VcB%  'EeV//UdD' !*HdS.,OaM4+,7Q`J+'<RXQKLSYP8%\"(8LWXXVJ5'!"
    /* U */ "2Se\\@' (B\\T39e}pJ) +Mpe::f}pJ) +Mpe::f}pJ) +Mpe::f}pJ) +Mpe::f}pJ) +Mpe:9e}pJ) +Mpe:7b{pJ)!.Pqe:4\\xqN,&9Zsd9-Pqu]B\?SkrZ3&;[oofemo`C)!(:R`cc`S>+\""
    /* U */ "0R^H+ +G`eR06csT/ .Tu|c66csT/ .Tu|c66csT/ .Tu|c66csT/ .Tu|c66csT/ .Tu|c66csT/ .Tu|c66csU/ .Tu|b55bv\\7$/Vuz^32[ukQ;CbvnM,)EcqmdgplT5#\"-BWadd_L4% "
    /* U */ "2TeS1  2TeT28f|d7 !8e|f88f|d7 !8e|f88f|d7 !8e|f88f|d7 !8e|f88f|d7 !8e|f88f|d7 !8e{e88d{e8!!9f{c75_yj@&&Bky^4/SssW\?@YsrQ.'\?_qohhpp]<&!*>S`dd_R<)!"
    /* U */ "\?Q\?'    %;O\?JaJ)    'D^IJaJ)    'D^IJaJ)    'D^IJaJ)    'D^IJaJ)    'D^IJaJ)    'E^IHaJ*    )I`HC`R/!  \"2T`B8Z_D.((/E^W6*DZZMFGMXW@(\"+>NUVVSJ:*!"
    /* U */ "EZK-   '>Y]ERmY1   )HkrRRmY1   )HkrRRmY1   )HkrRRmY1   )HkrRRmY1   )HkrRRn[3!  )HlqQRob<%  ,LnoMQqmL-\"%7YriEFhtaG:\?Rkt^:1MhpkginnbG,#0G\\effaR\?-#"
    /* U */ "E^W6\"  \"6W^EQsi=#  #=isQQsi=#  #=isQQsi=#  #=isQQsi=#  #=isQQsi=#  #=isQQsi=#  #=isQPsj@%  &BkqOKooL-\"#0PpkF>csbF79Kfr^9.Iclf`aim`E+#.BU_bb_R=+\""
    /* U */ "4U[@'  '\?[U4;gpK*  )Iog;;hpL*  )Iog;;hpL*  )Iog;;hpL*  )Iog;;hpL*  )Iog;;gpL*  )Jog;:fqN,  +Lof:7brX5$%6Wq`70SnhN<=PhmQ/&:YkjcdjjX:%!'9O^cb]N8'!"
    /* U */ "EZZG.!\".DRQAA][\?)!!)7@\?54PL/!  !$%%#2NI-        2NI-        2NI-        2NJ-        2OL/    !\"! 1PS7#  #*-&!,IYH0&&-=\?-\"%8OVKBBEH@-!!'7KTTTM=.$ "
    /* U */ "<SWF0$ ':LO=6W`C)\" $3KN7-O[:\"   *AE--O[:\"   *AD--O[:\"   *AD--O[:\"   *AD-,OZ:\"   *AD-,N[;\"   *AC,*J\\@%   -B@*&A[M.\"!$6F9%\"2NUE749DC/! %4EJGED\?2% "
    /* U */ "CZ_VD/&1EPN\?Ejr[\?,$,:B@5=gpO.#!\"%&&$:foK*       :foK*       :foK*       :foK*       :fpN,!  !!  7`oV5$ \")+$ -Ke`F0(+9<+ #2M_[KCAC=*  #2HUTPH9,# "
    /* U */ "@NVVI6&+DVVD8NjjJ0$(FjjF%=hh<$!\";hh; 8gg8   8gg8 8gg8   8gg8 8gg8   8gg8 8gg8   8gg8 8gh:!  8fe7 8gmE' \"<cZ1 6brV4'/K^G) .NfbL@JZP2\" $2FQNJNL7$ "
    /* U */ "F[_WD.#+BSQ@Gmwa@)\"'@YP7>jx\\3! !6PB(=ix[2   5O@&=ix[2   5O@&=ix[2   5O@&=ix[2   5O@&<hx[2   5O@&8bv^7\" !7O\?%0SpjJ/'-BN9$&<\\lbLBEJ@,!!(<RYSNI<,# "
    /* U */ ">U_ZF0$';OQ>:^ujE*\"$6QU:1Yvg;\"  -IL01Xvg;\"  ,HL01Xvg;\"  ,HL01Xvg;\"  ,HL00Xvg;\"  ,HL00Wug<\"  ,HJ/.RsjA% !0JG,(FjoR5*-@O@'#3RhdTHIPJ3# %4HVWSND3& "
    /* U */ "2TT3!  !3TT39ff:!  !9ff::ff:!  !9ff::ff:!  !9ff::ff:!  !9ff::ff:!  !9ff:9ff:!  !9ff:8df:\"  !:fe95_f@%  $\?e_5.RgR4))3OeR/&=\\aSHGQ_Y=&!*>QWVUVO<)!"
    /* U */ "<ZbK-$:YggZ<EmxZ1&Cl~~mEEmxZ1&Cl~~mEEmxZ1&Cl~~mEEmxZ1&Cl~~mEEmxZ1&Cl~|jCEmxZ1&Cl}u];EmxZ1&Cl{kL0EmxZ1&ClzeB*Bhu\\8-Hlu]9%6UlgQK\\lcG-!&8R]ZX]YD.# "
    /* V */ "9LE.\"   #5I>4MS;%   (CZG'@WH+! \"1NX\?#9WT4\" &=VN2\"0OZ@'!+HWA' (AXL/$3QT7# \"3QW<-AXK.!  )FZH;PW=&   $9UUNZQ2\"   !.L`d_F*!    '@bo\\9$     \"2NZG-!  "
    /* V */ "\?RB)    (ARA>]V4\"  !2U`B1U_A&  %>_X5)HaO-! ,MaJ*#9[Z8#\"6Z\\;$ -N_F('D_Q/! %\?^S21R^B&  !2U]A@\\W4\"   )H`UT`I*    #9[hh\\;$    !.PooR0!     &=YZ\?'   "
    /* V */ "H^\\D*! \"1N_OFgqY5# &@ev^6YrfB'!,LntW-NppP/%7[riG'Diu]8+BgrY6$8[sgD4NooM,!,JkpUF\\thC' %<buh]ksZ6# \"3YtvsvlI+!  ,Km{}yb;$   %<`w}uW2!   !-H_f]D*  "
    /* V */ "I\\S7$ !)@Y[FMnkI+!\"1UqjF@gtY4\"$<cu`85]vg\?%)HmrS.,OqnJ,3WsiD'%\?frV7Afu^6\"\"4ZseIQprP-  +Knp^cthA&  $<dvrsu[4\"  !2Wu||qO,    )Il{yf@&    $7Sb_L0\"  "
    /* V */ "G^Y>&  %:W_JJnrR.  +LopN<dw`8\"!4[ug@1WukD'%\?hv[4(HmsS.+MqpM+#:bwa97\\vf>$ /TslJGiuY2! 'Ekt`^roJ)  \"7`vtswd<$   -Qr||uW1!   &Bi{|lG)    \"2PbcS5#  "
    /* V */ "1A7%   #0HI06PH,! !(@WM/2RS4\" !-GR=&-MX>& \"2KI0\")CWH, %<QB( $6OO5#-HR9$ !*DT@*5OK/!  $;UK4ATB(   \"3PSEQV:$   !*CX\\^M/\"    $6Vj_>&     !+EXL0\"   "
    /* V */ ":MB*    '>M<8US3!  !0OX<,KY>%  $:WO0%\?YK,! )GYB'\"3RT6#!2RT6\" )EYC'%>WI+  #8VO0-KW<$   .MV=:TP1!   &\?WOLWD(    \"3R`_T7#     *HgiL,      $7TV:%   "
    /* V */ "F\\_M2# '>TWD>`jP/\" %<VS:,McN-! #7J>)%>^Z7# )>F4#\"1TaD'!0FA+! (E`Q/%8H9%  #8Z[:-@E0\"  !.PbK<F=(    'Bb_PI5#    \"5Yk`F,!     +Jjc\?&      $8SO3\"   "
    /* V */ "\?V\\L1# $5LR@6UhR0! \"3MO7&A`T0  !2G='!4W\\:# %9F4\" *J`I* ,BA+  $<^X4#3G:%  !1T_\?+;E1!   (FaN:C>)    \"9\\]NJ7#     -Pg`K/!     &AeeB(      !2OO3\"   "
    /* V */ "L`ecR7% )AWOFgyrS4$ (>UQ4ZwrS4$ (;H\?,KjveA' -HL3$4SrpL-%3LH- 'Djs[;0>D7& %7WpjK=KA*! !'Aiu^ML;&    7dzt_\?*\"    2Yt|g8      *Ggzg8      #2NbU2   "
    /* V */ "DVYUE.\"(=ORCFetlN/\"'\?Y[C4WuqO-!$8OG/)HmuZ5#'<G5#$9_viC(/FB+ !-NqrP08L>&  &@gu_BEK5#  #3Vro_UC+!  !(Dkzt_:$    \"8aysU0!    !.NibB'      %6JF/\"   "
    /* V */ "BU[WF.\"#1GRC\?_snO.!\"/KXB.OqtT/!!-FI1%>fwa9#\"5I='!1WtmI)'\?I3\" (GluY41GB*  \"7_whE\?I7#   ,Opr[PF.    %\?fwo\\\?'    !2XuvZ4\"     )FikK*      #3LO7$   "
    /* V */ "0M\\N3# !/JP5.Lf_=% $:]`;%:ZbC'!)Dc^8!/QcJ+#2PeV3 )IbQ1'<\\`G+ &>[Y=.DaV6$ #1M^M9LbL,! !(A_[HUaF(   #7Zg]`Y<%   !/RmpeK/\"    *Fgta=&!    %6O]M0\"  "
    /* V */ "5QP4#  #5PP44XaB'  'DbV3*IbN,  .QbG)$=_Y4!\"6[_;#!3W^=%%@_T1! *J_J,-L^G)  $;\\W66W[:#  !1T^BD^S0!   )I_ST_F(    $<\\eeZ9#    !1UomQ/!     (A[Z\?'   "
    /* V */ "3O`Y;%\",@VU9.JhhD&$9ZqiA#5XgJ-(Bi{kA /Tk[=.Dlzd= -QolP5DjnR3 *Jnw\\<Gh`\?) (EixdHRiW3\" %<]rl_fmQ-  #0JivvxmJ*  !$8^y~}mG(    1Zx~}mG(    -LbgfZ>& "
    /* V */ "<V^L0\" +H`]A9Wk\\9%!/VtoK*CccD+\"2Wm_\?\"8aoW7+>^bD+ 5axfB:Vn_6! 2ZtjIEfya5  +FdhOLkx_4  $4Th_^nkO.  !+KmuupW8&   (Gl|~pL,!   &>av}oI)    #1H]f\\\?'  "
    /* V */ "0MJ-  &\?X[G,5[X1  )Ie[\?)5[X1  )I_I+\"5]aA*\")I^D& 5`s`\?*3R`D& 3]wnI6LdaA& ,IdhI>^iR5$ $0MaI@_\\9&!  &D`RJbU/    &DghdlU/    &DlzysU/    %;Zgg`H+   "
    /* V */ "2S[F+  /PdU28euY2!$:au^58gy^4#/KfdG+8fy_4%<_mV3\"5`u^4'CjsS. .Nia=-FmtS. $7YiT;IiiI+  .SqiORcQ4%  -QrufgcA&!  +Kkxyyh>#   ':Xt~~j>#   \")>[ggW7#  "
    /* V */ "5U^E* !2SaO0:euY1 $>gsU05]ua8\"+LolG(-Qqh@&2Ytd;#'CjoM,6atZ2!\"9btZ5<fpO, !0VscAIljD'  )JniP\\r`8#  %\?fncmsU/   \"5\\tuyoJ*    .Rs}|i@%    '@\\geS4\"  "
    /* V */ "2RaN/  .LaT33[ub8\"!6`v_5,Ori>$#<gsT.'ElnI)(FmnH)#;crV1/Sqf>$!1Vqa98_rZ3! *JniECgoM+  %@hoTRmjB&  \"7_qdcqb9\"  !.RpssqU0!   'Dk{|mH)    \"5UffW7#  "
    /* V */ "7NC*!  *E]S4>_V4#  /TmZ59^aA' !3WcG*3VgN-!&>^Z9#+IdW4#0RhU1!%:[^\?):_hI+ !.NcP4\?`Y8$  'Ba]AI`L,!  #6XdU[aD'   !-NilhY9$    (CgviI-\"    $5P`T6$   "
    /* V */ "AZY>'  \"2P]H>cnR/! &@fnN1Vo^8# ,Nld@*IkhD'\"5\\nV3$;anQ.&\?ejG)!/Rl]8.Lj_:$ 'BfgE;[kP.! \"5[lVMeeA&   ,MjgbkZ5\"   %>bstlL+    !2Wtyd>%     )B]bM0!  "
    /* V */ "6SY@(  '\?YU84WkT0!!/Rl\\6)Ij`9##7_kL,$>fiD'&Agf\?%\"4[kP.+Ki\\5\" +Ki]96XhM,  $<cfFEdd>%  !2XhUThZ3!   *JggegL+    $;assb>%    !1WtuY3!     )C]]D*   "
    /* V */ "@T[P8% \"+>MB9PcX8% \"*>L>&9SP4#  %06- -FN:& !#()$ &8KG0\"\"'($! \"-EP;%$))#   (@RA)&*(\"   %8MD.'($!   \"-@H9*$!     $5LK5%!     !/MW>'!     !)@J6$   "
    /* V */ "\?SSA-\" $3HN>:U]G,\" #4KM8*CWG+! \"1B;)#5RO3\" $5\?2#!,HT>&!)89*! $:QG,$2>3$  !.JP6*9@/\"   'ASB288)!   #5PP\?7-\"    !,HZO9(      &=ZV9%      \"1GF0\"   "
    /* V */ "<PVJ3$ $3GL<3PdS2# \"3JJ4%=\\U3! \"3E9&!/P\\\?% &;D1! &B^O-!-B>)  \"5XZ8&5D5$   *J]F1=\?,!   #:YUBB7%    !.O`UD/!     %@`_@(      !2QU7#       '9<,!   "
    /* V */ "BV]U>( #1HP@<^shD' \"1LQ:+KmmJ* !2H@*#:arZ4\"%;I6# .QphB',DE.! &@fpS16H<&  !2WrcDBF1\"   (Gko\\P\?)    #8^tnX7#     ,NpqQ.!     %=bdA&      !.FH1\"   "
    /* V */ "A\\[>&  &=Z]CAirR-  -PqkD4]s^6\"!5]t_6+MoiC&%@hpO,$>fpP-,Moh@%!2Yq]75[q\\4! )ImhEDfnL+  #;cnYWme=$  !/UolkpX1!   'EkxxlH)    \"8`yzb:#     ,H`aK.!  "
    /* W */ "@\?-\"&6>0\"#2;LR8%-KW>&&@OAS@)5YeK,)GW6SI/:ZeT7-HU5UP6\?SYWA5IL3TU@HPLRHBL@.O[PRNDLKOQ7)F\\_\\H:DLXU5%;Xg_@.;RcV3\"2ShY6&7YkU0 ,J_L-\"2TbK, &8D7%!*=C6&"
    /* W */ "EE/'4A;+$2IEW\\:-E^W;*=^UM\\>1PmjK0\?ZI;R>3RmlQ3\?R:5O>3NaaP:GS55TK\?OUTNEXZ54[e\\ZQPRTbV10Vqp_KN\\c_C''CgpU<D_m\\5!\"6`lK.5Uo^3  1XdE(*GdX1  +BI6%%6IB+ "
    /* W */ "(&!\"0EB+ &<G=5%(@YO/ (FVQC'/O`O0!(GWWG(5X\\L;)(ETWG(8YTNN5,CJQD)6PJNW@;G>\?\?00<<JUEJM31DF8,+ALCPO0/PdR0$4AGXQ00Wtd7\"(;VeQ/0Vte7!\"8]cF*+G]R1  1KH3%"
    /* W */ "\?4##4NN4#%8AQA&$>ee>$&CSVF'%\?ef@%'EUUF**\?Y\\\?',HQRK37EJNA0:PJNUCDL\?AH\?GT@DYMJN67MJNS88RPOO33OQRQ42PXUJ/2Q\\\\Q20SfX<'-MdgP.-OeS1!&=Z]B)(<LB* !-@@.\""
    /* W */ ";0\"\"/A<) %5;K=%$:YS2!+FLPF)'@]Z9$1NKNN0,CUS>(5OCHS72GJJB/<Q<>R>:I@AF8DQ77PHCI8;IBKN12NRNG15JMRG+,J^YC+/I[Z@&'Bda>%*Hf`;##9][7\"&A`X4!!.CC-!\"1E\?* "
    /* W */ ";5% +>\?+ %4;MH+\"5YY6\"+FMOQ2%=bb>%1PPHT8*C\\\\D+7TI@U\?2HSSI3\?V@9TG<LIIM<FT92PPHO\?>OGNQ3-KYUO76OTXL-(Ea`M00M``E($=chI+*Hhc=$!4X`@&%\?`Y4! )>C1\"\"0C\?* "
    /* W */ "25+$)44*#(32LZE.:XZ>+;VQMjZ9FloL6NjZ@haAMpsUAYiL<feKWnr_Maf@8biY_debXgf<2XmkgXUcend:*KmxmOIdtrX3%Aj|kF@byoI)#<fyc<7\\wjA%!2SaN0-J`W8# &26/%$.63(!"
    /* W */ "60#$1>7& +==PG*)F^P/$9VP`\\41Vq`9-J]Eee;9^rdA9Y_9_c>@\\c[FAcc8N[CFTNPJFdb7=WRQN>JRO_V18_kaK5G_c]C'8dzlH/Cgtb9\"5azkC):bxd8!/Qh[9$0PfV3!&5B<*!'7B9' "
    /* W */ "74&#-;8)#-;9TR1(A^X6(>\\Vcd<0OqjB.Hi\\aiD8VplL6NeNUhNBXdfTBXeDFeZOXUZXMcg@@eg][IO][ib:=esl]\?EcmmV18_wtX6>fzpO,0UurO.7`zpK*)Da_@(.Me^\?&#/<;-#%2=;-\""
    /* W */ "57)\")77*\")65RX9':[\\<(9WRYgF/GnoJ1EgZOgO9OnpR:NgQEgYCUhiWCWfG=ebNZ^^[N`e>6`i\\^RQ_]ia70XnlbEDbmoZ2+Nowb::bxqQ-'Emy]33\\xnG(#8YcK,,JbZ9$!)6:0$$0:7)!"
    /* W */ "@\?/$)@RI.%7@GO>).Ro`5'DR8QJ.0Wvg8(GW0OO10Sqe8(GW0OO31Gb_8(GW0OO:;\?HM:6MR.KPJQB16ETXD*BS_dG(1VkZ8%5QmlG(6ctX2!+JmgB'8gvW0 'D_T6$5`oR. %7E:)\".IR@)"
    /* W */ "'&!)CO9&!)CL=8&,OgU8&,O[SI*)CaeI*,O[[O,#,CYI*,O[[O,  ,=8&,O[[O2/,&'&!)CLSI<LC)!&*-20=8=[O,&8II8&*2HaO,*IhhI*)CaeI*,OrrO,,OgU8&,OrrO,)CO9&!)C^^C)"
    /* W */ "A;'#1HG0\"(<AWQ0)Ceb='3TYa_90PrnI.>ecde\?7YusT9JnfflJD^nq^EUtgbqWNYX_`N[saUncYVBH]YbjNFhpl\\:<^lob<9bxw_77_wx_54_zwY23\\xy]32YrlM,/TonR.+CRN:&)@QO=("
    /* W */ "=B3&*;@3%$28O_I.5VcL/,HQGcW8@fvb@9X^:`cHLkylNJfc7bmVUjqjVUne7bq\\YcbaXZoa4]qfa]S[^alU.RormYIZlphF'DiypP>Wtze;#9axkE3Oqzb6!1Rh\\;+\?]iU1 (8D>.%-=D:("
    /* W */ ">>+$/A@.$-\?=Y\\9*Ab`>*<]W`iE3OqoK3Hj^YkO<UrqS<RkVOjYFYklYF[jLEicS]`a]QcgB=elaaTUbakc;7`spcGIfqr^52Zvxb<>dytW0-Qsx\\46^yqM+(BbhM-.Oi`\?&#/AD5%&6D@.\""
    /* W */ "6=8+&,,$!*76M_R5.@F2&2KHF_M//N_H++976OA'-NgS.!##-DD/*B\\P/   $8J\?28EA+    3MH=710+#   1JG9/)6>/\"  *@F6')CVC(  #5I>')F\\I*   -A;''<H7$   %-*##+-%  "
    /* W */ "4<6)%.0'$/83G[L0-EL3(<NB@\\N/3X`>)9J:3PL17[dD-8@.-KQ:;U`K7><)(EVF@KWSCC9&$<VRG\?IVNG6#!4S]M6=WYI1! .OcP05YbG+  *JaL+0UaC&  %=O>&)DO8#  \"+3,\"#-2)! "
    /* W */ "3;4'\"(,%\"*53CVF,&8A0$2F@<TG+*ES:%0@8/IE,,HVB)-8-*CJ3.CPG106*%=M;29FJ:43&\"6ME81<LC9/# 0IO@-4KL\?-! *EWG+-HUC*  %\?WF)(CVA'  \"4G:%#7G6#   '/)!!(.(! "
    /* W */ "6\?7)$,2(#,85EYK.(\?L6&4IB=XL--M]B(2C90MJ.0Q`I-1=0*GO64LXL45=-%@SA:CMP>98)\"9SNC;BRI=2$ 2PYL58QTD.! ,K`Q1/M]K-  'D^N,)H^J*  #7M\?'%;N=&  !)3-\"!+3+\" "
    /* W */ "165.%(1.%'21I]XA-9RK/1HEIjdA/Hj^50E@;cd>4Tqc92A45`kK\?XkdF>H3/UmZJQ\\eWJJ3%AfhUJOghUD- 7ct`CCes^<% 5awb:8^v`6! .Rm[3/SmZ2  %:PG,'>SG+  !&/,$\"(1-$ "
    /* W */ "-20*%(,'$)0-EWQ:-=K;,8JAIib>3QfP2;N\?>ef@9]r\\:;C15\\iMC_tdFA=*-Qi]NWkiTI:'(GhlXKZkbM5#$>ft^@JkkM.!\"6^qX6@gmK* !.PdK-6ZbB'  '<J:&+AF2\"  \"(,(\"\")*$  "
    /* W */ ".31*#&,)$'/-DWR9)8K@+2E@Dgc=.JfU22E;8ae\?3Tp`81=00VgK;SmeC7;,*KhZDK`gR@7(%AfiPAOfbJ2#!7aqZ:AemR0! 0WoY36_nQ-  *JbN,.RbF(  $8I;&'=H5#  !',(!\"(,&! "
    /* W */ "@6$!'1/%#->\?QA&!/B<(#,=\?VD'\"6RJ.\"$)*M>&\"4SS4\"   93&\"*AJ5#   ,61%\"0@7%   /GC+ *>\?+   2OL.!&;F3#  0MR9&$;RD*\" *BTG,#:WS4# $1D@+\"0KO7$ !&//% '7</# "
    /* W */ "GN1    +G\\XAT]7    .TiV:T]7 %..3T`\?'NU6%6NK<T]8 :>05Ri[AT]8 '.;RggN<T]8  2WqlO7:Y^8  8g~kC5Mib8  8g~kEBdye8  8fycAEjx_5  8biL5CddH,  2OL2(9PF/# "
    /* W */ "9PD)        A`Q-        A`Q- &0.',0(=XK+ 2PK6EP90@8& 8`Z>Q`A$(&&/BVK:Q`A !&5PWB39VbA %7Qlc;2MgfA *HekV7@exjA +MdR6,Dkxc= +M`D&&DgfK0 (BP;%%;RH0$"
    /* W */ "<M;&!   $9L<E^I,$$$!%B[EE`P3,66'%B[E>XT=7MQ8*C[E-CTJ\?TbP;HZD#6UXFL_aPPV\?!3YgTGTgbVK5 2[teHLioY=) 2\\ylIHiu[4\" 2\\xkGBar[2  2\\vgC6NfX2  .L_R7(5MI. "
    /* W */ "BXR8%   \"3J@MmfB(!!!%>[LKljF---(,H`LDejK9GJ:9TeL8WeNF_fPI`iL,G_URkq`[klK$=_cbmnjlulI\":cspg^hwwcA\":f{t\\L`wpP2\":g{nO@ZviA'\":eyeA7Urf;#!3SaP4-C\\T3!"
    /* W */ "@J4#     /G@J\\G,#\"#\" 5UKD\\U9+03+#5UK6R[C:LR='5UK(CYIFdhH)5UK#=WJLfcE/;UI#=WKN]N@BNTA#=ZSOO\?G^_J2#<`cR>5Ppg@&#:bmT2/Rsi=##8_nR/,Mng=#\"1MYE*(>WT6\""
    /* W */ "@UH,    ,HU@Ji]4!   2\\iJCd_9&))%5_jH5U[\?5DE49]dB+IXGKcdI\?XX9'EXNXppVFTM/'E[TZfh\\PVE)'Ebe`XYce`D'&DivjRPhvjE'%@gxhIC_wmD&$8]mV73Oof@&\"-FS\?('=UN4#"
    /* W */ ">O>'    $7J>B\\K+    'D[F8VN.$++%+K\\B1QR3/FH20OY<.NU9;]`\?6QT5+KWBD_`G>SO/(FXKLVVNIUJ+&@WTSKISTXF(#:XaX@<S`\\A&!4WjY61Qj`<$!/SjS/+Kj]6\" )CTA(&<SH-!"
    /* W */ "ASA(    *DR=HcP-    .S`A@`U0&.-%1V\\:7[W44NM26XX41UX<DgeA>[T0.QZGPigLI]P-+L\\RX__WU_J*(F^_\\QS_b_B&%@bm^ACam^:\"\":ct]67_r\\4!!4\\oT/1XoX0  ,IV@'*EWG+ "
    /* W */ "GVG2%  +G^]ETk\\\?(  .TpiJTofI20.3TjY=TqlUIRL>UdJ0Tsthdm_GXcD*JhwywwiXcfD*4Op~|vqouiC)%>i~ubbu~i>%!:h~mMMn~h9! 8g}iDFk~g8  8fzeBEk~g8  2TbP8;XgU2 "
    /* W */ "9PD)    *EP9A`Q-    -Q`AAc\\=)'0.1Q`A=`m[;6PK:Q`A0KffD>`Z>Q`A$3SfRNfZ>Q`A +MmokkWDVbA +Mq~r[OUgfA +Mq~iEGgxjA +Mow^;Dm~kA +MiaF2Dm~kA (BRB-(;ZgX9"
    /* W */ ">[^D*  %5OU=GnsP-#$-GhkGGnsQ217>VrnGGnsR=JWWcvnGGntWKbqlnynGAese`q|zz}nG1Nlvv{~~~~nG$;e||vty~~nG!6b|xd[m|~nG!6b|tXJd{|jE!6bznNDbysY8 1QcU;8QbW:'"
    /* W */ "H]R3\"  !0N\\GSre<#  \"9bpQOqiA*,-+\?gpNGljF9KN>HjnI<biOMfjSRljD2Wk_`svd_nd=-Qnpqvwpmp[6+Mp{wnmuxpQ/)Io~t_]r}oI*&Dm}nPNl}lD&$\?izfCBdzj@$\"4TbO42MaV6#"
    /* W */ "C[Q1!  &;VU:Oo`7\"!!+Lj^9Mm`8*335SlV0Ega@@YVEXmT.8]eT[sjR_mR-0Vkhmyp]flN+-RosrtqjnlK*,NpymcmvwlI)*Lp|hQ_w|kE(*Kp|dBLozf\?%)Hnz`8=gu[5\"&<YbM/2R]F+!"
    /* W */ "CZN/!   /NZCJla7\"  !5_lKAge=)..(9bjE9bhD:OP:Aef>4^iMKijMKga81YjXYps[Uh\\3.TkeenofbjV0+MlqmcblolP-'FlznTRkymI)$>h{iEBf{kC&!8bxa97^xg=# /O_M.-I_S3!"
    /* W */ "72$ '67) #06GC*!0NP3!(@HGK1#7[]:$.JJ@O7'<YZ\?(4MB:Q>.@PQC/:N;3NE8EGGH9BN5-HKCI>=JCIJ0'AQNJ65JNPC)#:VZJ0.HYW<%!4WbI,)D`Z6\" -MY@'$;WO/  &6=/\"!-<7' "
    /* W */ "77(!)9:,\"'57OS5%8Y\\<&2PPQ_\?+CjmI,;^WF^G2JikO4C^M>^P<OacT=J\\B8\\XGUYYYIT[:1U^SYONZU]W4+La`[CAYacP.&Cen\\97XmgG(#<etY20Urg>$!2UbK,*GaV4! '7=2%$0=8( "
    /* W */ "PS:'/JXG,)AJaiH-9^s^60R[_mP4Cfye<9[^PgT>Rq{g@Dd`<\\VG_rucCMgW3VVK_ec^ISaH2UYO]WS\\RZZ;0Tb_bPL`ceX4.QlsiLFbsqX1*HjzkF:WuuU/%:\\rc>.FlrQ-\",DWM2%5T\\C)"
    /* W */ "GH0$3LM5$.FFW^;(@ehE*8\\XPaC.GmqN0@aVF_K6MloT8GaM>_S\?SehYAN^B8][IX\\][KV\\:2X`U[RQ]X_Y5-Qec^HF^efT0(Hhp`><]pjL+$\?gv]64ZujC&!6^nU0.Qma9# ,FQA)'<PH.!"
    /* W */ "3:3'! ! #,63FVF-\"$'$%7KD@WF*\",6,$2D;2JC*#4C6$,8.*AF/#2D<),5*$:H6%->A1.0&\"4I=)'6B92+\" .DC.$/@\?3'! '<G5$*\?E4$  #5G:%&;F4#  !-;3$#0:.!   $)'\"!%($  "
    /* W */ ".4.%!!\"!#*1-ASC*\"(.'%7H=>XH*$7C1#6H:2NI,)GV<&3\?/*FO40N\\E07:*$>R\?6HTL<<4$!5PMA<FQH@0! -IYL38RTB,  &A[N..NY\?&  \"8RC('CR9\"   -=2#\"2=.    $(%  %($  "
    /* W */ "6=<4& ! &3;5KcbI+&-(+EYJEmmF(2I\?-AXD6`iE,AdX5<L6+LiW\?Usd@\?B-$\?hfP_thOH;&!7bn]W`ieV9# /TqfHHht\\5! &Elg=8_pU.  \";a[3+L`F'  !2JA)#8I6\"   &/*! (/(! "
    /* W */ "/63*\"!!!\"*2/E[U9%'/*'8LCBfc=&4I>*8M\?3YdB,CaS26D3+NeO8Oma\?=@-&Bd\\GSifQF;(\"7^iWNWfdQ6# .SocDBboU1! (Gia93WjO,  #:ZQ/)G\\D'   .B;'#5E5#   $*(\" &+&  "
    /* W */ "GN1      2NGT]7      7]TPX5 %..% 7]TCJ5$/JJ. 7]T1<<18YX3 7]T%5LJF_bB+8XP 6]f^gm_D<JC 8ewk\\al[F<1 8g|kKMimT5% 8g~kEBcu`6  8g~kC5Mib8  2UgX9(2LO2 "
    /* W */ "I[L/!   (BVIUo\\4!   +MiVOj[5#%%\"-PiTC_X6+89,3VfM6ST9;UYA>ZaC.NWFPlpXL]Y9-Na[bpqdZaS1,Mimle`effO-*JlwnVPeqjM,(HmziHDcwmK*'Ekv]:7XtlG($8U]F,*B\\X;%"
    /* W */ "GQ8#    #6OGOaE'    &C`OF_K*\"%%\")I_H=\\P.*::*-N]@7ZS39YY:3RZ93WV:EfgG;VW3/RXEN_^NEWR/,M\\SVRQTPZL,(GaaZEEY^^G(%@clY98WjcA%\"9boR/.Pnd;#!0PZA('\?YR2!"
    /* X */ "6KI4$ #0HQ\?*1KZK0#)C^[='%:X^E0:S[F-\"!,G]YLQXG/#  #0IagbO3#    %<`thG*!   !(AbqkO0\"   %6P\\[c_C*! $3MZJ;J^V:& 2M`T6'1K[L1#@^\\@)!%7R\\H/<PC,\" !)>RN5"
    /* X */ ".GM8&  #3JH0)@VO5$#0JXF,!,GZK1-DYN3# #4OYIETR8&  !&9SaaV='!    +IjmP/!    \"/NhkU5#   !)@VVVYG-\" !(=SO96LUA*!&:TV<&$7QU='1P[D+! (@ZS45LG/\"  !-FM6"
    /* X */ ",DL:& !*\?K<((@VM3#&;TQ7%\".GVF/4NV\?(  $4OUIMXH-!  !'<VbaQ4#    \"/OlgE)     $5SjfI,!   \"-HYXZV='  !)\?UO:@UP5$ &:RR:'+DVJ/\"0MYC*!#1LWC*2IG0\"  %7LG."
    /* X */ "(\?QD+! '=QF,%:WZ>'$6U\\B(!)C\\S61L]J-! \".L]QN\\Q4#   #6TgiZ<%     *ImqQ.!    \"0PlnV4#   !*E]^]_I,!  %<YY@>W[\?& #4R]D*)B\\T6#.K_N0\"!.L^L.3LO7$  #5ML3"
    /* X */ "D]]F-\"(>YaR7Git`>*5VrnP25SnoVBOjs]9%&:[qmeltfF*!!)BdvzznP1#  \"3Wt~ze\?&   #6Zv~{gB'  !+IjxwyqV5$ '=_sk_gtkK-!7WpmQ=Ifta=&Jlt\\:'0PnpU6F^\\C*!%8SaV="
    /* X */ ",F]^H.%0J^[D,Jlv`=1FfsbA%8WolTJ^toQ1!'<[pniqt_=& !+JkyzxgG,!  'Aez~w]8$   *Fi{~x_9$  !1TrzxxjI-!!)ActlclraA*(;ZpjPCUnr\\<;XoqX8,>^tmLBYbX\?)#-D\\^H"
    /* X */ ">YaO3##3OaZ\?9]ulJ--Jlu^:)DgucEEbvhE)\"/OoseespQ/\" $7Ztyyu\\8$   )Gm}~oJ*   !+Ko}~pM,!  %=`vwwvb=& \"3Urq_^prV4#,Jku^>=\\tmK,@cvgD)(Bfvd\?D]`J/\"!.I_]D"
    /* X */ "$4MS=(\"+BWQ6$6VgV9*9YhU4!+C]dO=Nf`C* #-FbdYaeM0#  #4UlpjU7%   !,JkwhF+!   !.OnxjL/\"  !&;]nki]@(  $5PcZLWeU6%#/Kb[@0A^dM0.HbfL/$0Mg`=4O\\Q7%!%7PT9"
    /* X */ "6SX@)!&9RXC+6Zm\\<)3Ri_\?'*EdlT<IfhJ-!#1Oih\\emX6$  %8XnutbA(!  !+Hk{qP0\"   \".Lm{qQ0\"   '=_prrcD*! #3SkeWbn\\:% ,GehO9GfkO/\"8\\kW8'1QjcD+7SU<'!%8S\\K0"
    /* X */ "4P`R6$$6R`R60QomN00OnoR1%:]rfJJfs]:% )EhsiishE)  \"1TqzzqS1\"   'Dk}|iC'    (Fl}|kF(   #6YsxwsZ7$ !.MmqbbrnO.!'Adt`BCatd@'6YrjH,,HiqX6;WaO2#\"1N`V;"
    /* X */ "I]d`J0/H[YG2A^sqR1/K_T>-+A_jS3.BI7(#\"*@[[E<\?7'   !+DZ]Q>+\"    #2RkbA(!    \"0NjjN0\"   !);LXd_C*! !(8E\?<Pd[='!*;LF1):ZiU9)@XbR5'4VojW@I[^R8(2M`a[I"
    /* X */ "7K[`R8(2JVM9.@[kZ9'1IPA/\"*B^Z=+4@9)\" \"/J[O@A<,\"   $3N_[I2$     '@ahL-!    !'=ZfU7%    $1AKV]K0#  !+<@6=V[B)!#)6=4'+D\\U9%3CME0#&=]hS6=PUG1#':T_V>"
    /* X */ ":O]\\F,';QTC-/DahK,&;QL6'!,IaT5->C2$  #4SaOCE8&    &=]gX@*!    !-Omb<$     !,IfhI+!    %7ITa\\>&   #0BA8JaT4# !*=C2&3SaI,!0BQF-\",KhaE/;NTF.#,F\\^P;"
    /* X */ "K`fg_G.3O]YHCcw}pN/4S^P=,DcvrU6:PJ3'\"+DeuhPMO:&! !-Lnwn^A)!   \"9cz|f;#!    4]x}oL-\"  !(=Xgsxe@'! #4JGBVpqU4#%+\?J5(:\\riH-;IVP3$3UswdDHW[N1$3Obf`K"
    /* X */ "EW\\\\Q;2DTQ@*B_qvcA3J]R:'-EdwiD6IO:(\"\".JkoUFJ=)!  #4VokXC-!    &AixfD(     $;cxrV4#   \"-EYhtkK.\" !&:JEIdtdA( )7FD12QrsU5'>RWE,,KludN;DSR@+,BV\\XQB"
    /* X */ ">Q\\^Q9*5KQC04Nlvb=)8PN8($8\\tkI4@I7% !)CftdQN@*!  !/PpviO2\"    $<byrQ.!    \"5Ytw`;$    '=VftpQ0\"  $3FFHaugC( #/CF3.IktZ7$2FUG,&=atkO5<MRB,'9Q]\\R\?"
    /* X */ "CV\\\\S<-9NTG1=ZqvdA,;WW\?+)AdwlJ3\?O@*\"!,KlvcOND-!  \"3VrvjT5#    %>ezuU0!    \"6[uxc>&    (@XgsrV4\"  #5LKIavlK,!$0HM7/IlwdA)4I[P2)@cvpY=<NUJ2*;R\\\\UC"
    /* X */ ",G]U9%$5R^L0)EgnQ10MliI+\"1QmfKIdnU3# $9]oihp`=&   )EhxxkI+!   \"6]xya:$    $;ayzd>%   \"/OmttnS1\"  (Cen_]mgG*!$8Zo`A>\\o^;%0PmjI,*DgnS26R_P3#\"0L^S7"
    /* X */ "2O]L0\"\"0M^Q4/OlfE*)EglO/$8Zm[==\\n[7$!'@aj[\\meC(  !,JistmP/\"   $<dz{hA&    (EhxylI*!  $8[mggo^:% \"/OkdIHclR1\")DekN0/MkgE):\\n[8$$7[o\\8\?YZA)  (AZX="
    /* X */ "'\?XR5$#2OYD+%>aiL-,HgcB(!.Lh_A\?\\iP0\" #5Wh][i\\:%   'AcqsiH*!   \"5[wyb;$    %;`wxe@&   !.OjkkkS1\"  'AaeNMedE)!#6XhS43Qi[8$.Lh`>&%;_iN/3OZH-!!+FZO4"
    /* X */ "-AVYE-&4JN>*'8VgQ0&8OJ4% &>][</\?E3$  !,J`UGF8&    #4Ug\\A*!     (FifA&     !*D`hP0!    &7EJY_D)   #2C=1@]X9$ \",@C0#-L`N0\"/CN\?( &\?`bH09KL:' %8QZO:"
    /* X */ "3HY^U\?.8NTE/,BareC-:TT=)\"-KjkN7AK<)! #5XofSL\?+!   'AdthL0\"    !1UtqO-!    !/Pnu_;%    (<P\\lmP0\"  %6IE>SleD)!$2HI3(<_o[8%5KXG,$4VpkP6\?QSA+%3K[]S\?"
    /* Y */ "1IQA,\" \"-FM5,CXU;%!(=WV7\",EWK2)7OUD, #1IVL\?LYH/#  $6Uc]ZO6$    *EakZ;'!    #/LeT/!      %@`Q-       $\?_P,       $@`Q-      !'B`Q-!     !&;QE*!  "
    /* Y */ "6PZH-\"!)AUO70Ld\\;&$5UcN1$5TaL20Hb[:% (A\\^JI^bJ-! \".JceffO3$   $7Ulq^<%    !)BbhO0\"     \"5W\\>'!      1SV6\"       1SU4!       1SU4!       ,FH/!   "
    /* Y */ "2LO7$  $7OK2-L`M.!\"0N^K-$6U\\B()D]S5# '\?[V<=WZ>&  !,I]YZ^H,!   #4SkkR3#     'CjiB&      \";ed9\"      \":dc8!      \":dc8!      \":dc8!      \"4SR2!   "
    /* Y */ "G^\\F-\"$6Qb]EDgta@)-Klvb\?1SpqX=AaukJ,&<^tn]`rqV5#!*Hkyvvva>'  #3Vs|{lK,!   &\?dzv[7#    !4[wpN,     !2ZvnK*     !2ZvnK*     !2ZvnK*     !.Ka[@(   "
    /* Y */ "7R_S7%!(>WX>1OllM.&7Xnb\?%9]qbA4KikN0!+JjoZO`n[9% $6VookqhG*! !(\?auyrW5#   \"/OnyhC(!    &\?evb9\"     #8_ua8\"     \"6^ua8\"     \"6^ua8\"     !0N`P2\"  "
    /* Y */ "\?Y`M1\"\"/L`Z@:]shE*)Cft`<*Fis[:9YslJ,\"3UqlUUlsY6# &>btooteB(! !-LmzznO/\"   #8]wx`;$     .RtuU0!     ,OrsQ-      ,OrsP-      ,OrsP-      )C^^D)   "
    /* Y */ "00%      %00QQ0      0QQ]_<(#  #(<_]EPNA+  +ANPE*>`]4  4]`>* 2UU2  2UU2  &22&  &22&    #*--*#      ,EQQE,      4]qq]4      0QbbQ0      %0550%   "
    /* Y */ "\?V`ZD+\".GXR=6RjeE)\"-IXI3%8WaH+#/DE1#!(B]Y<.=E7&  \"0NbVHJ@+!   %:Zh_K4$    !*HidA(!     $\?ea:#      $>d`8\"      %@ea:$!    #1MkiJ0$    &8P_^O8&  "
    /* Y */ ":P]W\?)!'<PN:0IecC(!'>QF0\"0O`J,\"*>B0# %:YZ=*5B7&  !*F^S@B=+!   \"2RcYG2$     &\?abB(!     !3W\\;#       0RY8\"      !0SY8#     !(=\\aE-#    #/DWZJ5&  "
    /* Y */ "I_ecU;')@VXF@awv]:%'AZT;+Givb>'+BM:'\"3VrqT7:K@*! 'AfxjRNJ3\"  !0RqwkY>(    %<cytV2!     2ZwrP,      0XvpM+     !2YvqO-!   !*Bcxt[=)!  \"1J]dcZF.\" "
    /* Y */ "BV`aV\?)'<RTB8Towd@'&>WR8%;`vjF)(AO<&!+Kmu[75JF.! #7[umRKM8$   )Fjvl]E+!   \"3Wuv]8$     *JpuU0!     (GnsQ.      )GnsR.!    &6Sqt[=*\"  !+\?S_`VE0# "
    /* Y */ "8T[E+!!,G\\S74Vm_;%%=`mS2'@bkO01Rla=&!.NjbFGdjL-! $9\\lbcl[8$  !*GgttfF*!   #4XutV3#     +LpoI*      (HnlD'      (GmkC&      (GmkB&      &=ZX:$   "
    /* Y */ "BB+      +BB]]4      4]]gg8      8ggee9\"!  !\"9eeQXF5'  '5FXQ0B\\W2  2W\\B0 2W\\B55B\\W2  '5EYbbYE5'  !\"9e||e9\"!    8g~~g8      4]rr]4      +BNNB+   "
    /* Y */ "9ND,!  %7NM48VX=& \"0L]L/+BXP4$)AYR6$\"/JZG19SX\?(  $7RXMR[H.\"  !(@\\gcQ5#    \"0Pj`\?'      (DaT2\"      %@]O-       %\?\\O-       %\?\\O-       $7MC*    "
    /* Y */ "0HJ4#  #2IH0,GXG-!!,GXG,#3NU>('>WP4# &;SP99QV=&  !*CWRRXE+!   \"0LabN2#     %<]_=%      !2UV4!       0RS2        0RS2        0RS2        ,EG.    "
    /* Z */ "/IZ]]]^`b]G--BPSSTWbogH,#)-..1=SaQ4$    !+CWP7%    !(<TT<'!   !':QU@*!    %6PXC+!    #1IWH.\"    #/ETH1#  !!!-G\\W@1.../-&8]oeXSRRSSJ37Uc`]]]]]\\P5"
    /* Z */ "\",@RWWX\\`aS7!)7DHIM[knY8 \"%'(-;Re_E-    \".G_aK0#   \")>ZaM4$   !'9TcT7&!  !$3Pf_C*!   \"-GdgL0#   !*\?[fT5$! !!':Wg\\B/((**'3QlqbQIHHHC26Qbc^YWWWWM5"
    /* Z */ ",CSWWWWY_aP2):EGGGIUhmR0\"%((()3LbY;&    !)A[Z\?(!    '=Y]C+!    %8U^H-\"    $5Q_M0#    \"1L^Q4$    \"-G]S7%     *C^]B.('((&#7[nbOGFFFF\?.7Vb]XWVVVVK3"
    /* Z */ "$6NZZZ\\aefZ>#2FNMMXl{{gC!&,-+2HhxrW7 !!!%6Vps_\?)   #0MlvgI-\"  \",EevnT7%  !)@_trZ<)!  &:ZsvbB+\"  \"1PnwhI/#!!!*CewpV<.+,,'9Ztzq_QLLNI6<Wefb^ZZZZQ:"
    /* Z */ "5KUVVW]dgfW9.=DDEMav}zd>#%&',\?^v{oT4   $2Omzu]<'  #1LhyxfG+! !,FfxyjL1#  &<\\uznR4$  &7UpzrY:&   3Rnyt]\?)!   \?ezyhI1(''%#Dl}yhSGDDD>/=Zge_YVVVUL6"
    /* Z */ ":UceeeefgfX;9Taccdlx}{f\?(1667@Yr{pR1   !'>`wtZ9%   %9Ztwa\?(!  $5UqwfE*!  \"0OnxiI-\"  \",HiynO0\"   )BdwrV5$    8\\v{lP;6662)Dk}}uicccbW<>[ggfeeeedY="
    /* Z */ "5PbgggggggZ=7Ujopptz~|hA+;FJJO_t|sW5\"%()-=\\tv_>(   \"0NltbB*!  \"-IgtfF,\"  !+DdthI.\"  !)A`slN0\"   &<]tt\\\?.**($4Ur|taRLLKD4Dhz}ztqqqpdFA\\fggggggg]B"
    /* Z */ "5SeggggggcN07Ylnnosz}wY2+<EFFM_t{kI*\"%'(-@_tpT3#   $5TopX8%   #0Nkq[;&   \"-Hgs`\?(!  !*CcsfE+!   (\?_tmP4(&&$\"5YtyjTFCCC<,\?h}|vollll];9YggggggggX9"
    /* Z */ "6NSNLMOX`X=';QH;9:E]n^;%3=0#\")A^`D+!&)%!%8VcL/\" !! #2PcU7$    !,IaZ='!   !(@]_D*!    &:XbK/\" !\"\"#2QdT5$ !(.)-Hb]\?(\"\"$4B6<`mZC:99=MT<;X`VNMLMOTO6"
    /* Z */ "1GMFDCEL[]H-4ID6228OieE),7.\" #6VdO0\"#&$!\"/NeW6$    !)Eb^\?'     &<\\bF+!    #5UeO0\"    \"/MeW7$  !!!)Eb_\?'  #('&<\\cH+!  *823Vl^B4223\?L=7U_SGCCDELM9"
    /* Z */ "0MWRQQSZceR05UP\?<>IavvX11G:%$0JgvhC'(2+$.HevtX2!!#\")CcvubB(   \"3VsyfF,\"  \",FfysU2\"  !,DbuvcC)\"%%(BbvvdG.$,=;3ZwxgI0%&<^ZDk}waI><\?RqgJ`fcZSQQRXbU"
    /* Z */ "BQJDDDIVbf^EFO=225Fcx|kG46( !.Mm{sV4%%\"!)Dhzw_<&   %<_wyfD)!  $6Ws{mM.\"  \"/On{rV4#  !*Eh{w^;%   '=`wzgD)! #$6Xt{nN/! #,1Im|ydG5226BAF_gcWJEDDFJ@"
    /* Z */ "<RUQQQT\\df]CBTH<<=Jdx{hD7\?/##,GhyoQ1(+% '>awtY7$!! $7Ytxc@'   \"1PoxiH,!  !,HixnO0\"  !)BcwsX6$   %:]uv`>' \"'(2SqygF,#\")89Ei{wbI=<<CQIE^fc[TQQQSUE"
    /* Z */ "1JROOOOS]`M05LG;99=NfhK,/;0#!#0NaR4#%)% !*E_X:&  !  &>\\]A)!    $6VaI,\"    \"0NaP2#    !+F_V8$     '\?[\\\?'  \"%$%9WaJ-\"!!)3.1SkcK<:::CJ95Ra[SOOOOSN8"
    /* Z */ "3KWYXZ_deY\?(2ELKJQcuygD((.-*->\\qnV7$#$\"#/Kiq\\<(!!!!(AbthH,!  !&8VnlS5$   %6RkmV8'!  \"0Mjp\\<'! !!*CcrdD+! \"$#6XrqX;,**.0*@fztaPKJKMG4;Xec^ZXYYXM5"
    /* Z */ "(@ZeeeeffaK.(\?Ycddit{rS/\"*378;Njuc@'   !#2RlgI-!   \"-JhkO1\"   !*EdmV6$    (\?`n[:&    %9Zn`\?'    $5TleF+\"!!! .Mms_F97772'9`yzpgdddcS56UeffeeeedT6"
    /* Z */ ")<MSTTTX^W>'&3>AABFVg]<&!#%%%(6P\\I-!    !,FYO4$    !)>UR9&!   !';ST<'!    %6RZD+!    #1KZK1#    \",DXM3$  !! (\?XV>*%%&'&#3Vh\\JBAABB;+3Q_ZUTTTTSF/"
    /* Z */ "-EMFDELZd`I-0GD637LkykI**6.\"\"1RqsV4##&$!*Givc\?&    %;`vlJ,!   #3TqrV4#   !+Jkv`<&    &>avjG*! \"\"\"3VrrT1\" $,,,Ikv`<%  ,@>>axsX=334BUH@[e`RGEDFMR\?"
    /* Z */ "7RWQPQU_edP2=VM=;\?QkzrR/4A2##1Qpv`<%'+&!*EgvfE*!!!!&<_umM.\"   #4VrtY6#   \".Llvb\?'    )CevjH+!!$$$8[tpR2\" %//0Pot];&\"\".@=AgzrXA:9;GTD@\\f`VONNOUS="
    /* a */ "B]ggggggZ<% B]gggglvoR9++48888Fesm_B'-3688Few{rN6IWbgglv{}rNA\\efggimrxqNJf]C88=JXloNNkY1  +CXloNNkY1  2XpxqNNmbD88Gi|~rNNpukgglw}~rNB]gggggggg]B"
    /* a */ "2Q`````aS6&\"0LYYYYZ\\WK=+%-111136D_[6      !$;fg;!\"'04445Gjg;#(8Q\\\\\\\\euh;+=KW\\\\\\\\duh;6Z]B4457Hkg;;gd6  $+Big;9bdA115;Nmg;4Ua\\YYVPXqh;,APZ``YLM^V4"
    /* a */ "(8LWYY[^[H0#'6GPNLO\\haI/#(./-+.;Rf^<!\"&)++-3C`dA %5EKNPQWigA'7P``[[\\`mgA6Td\\H:88AZbA@dcF-\" !0SaAAe`\?)!\")\?_eA=_dN7,.=WohA0J`cWMNS\\kgA%2IZ\\ZXNDNR9"
    /* a */ "/=KTY[\\[UE/$-:GMOPT]d\\B-%+00--2C^jY>!%,.,,/=\\tnN +AMOOOViyuT-C_f^[[`nzuTGem[A89C_wuTTqiJ+ \"2WvuTTofH,#+AaxuTNkmV:2A\\p{uT:VnjYSZhsztT':Wa][WU[b_G"
    /* a */ "#,=LTWWZ]R8&\"+=GHGGPbhS6 %.0+((0G_aB \")0588:DZcE#+8FSWWWYefE-@RTLGGGJ[cE9WdR5(((-G]EBdfK-  #/L_EDfdG+ \"-GcfE@agQ4),;XojE4OebPHJNUcfE%5MYYWVNAFO<"
    /* a */ "\"+\?Yfggg^G1&'=ZjoppqocM4)D[ZTTTWcnfH&:OUTTTXdssT(:TipppquzvX7RjrmgggkvvXMksaF989IitXVsnN.!!(ChtXRokN4++9XsvXDal`QJJTiyvX1G`proiabruX$,B\\ge[JCT_J"
    /* a */ "$1DVbffaQ<+\"*Fakkjkmm^A)+GYREABLbn[8&2852128PnkF$,7EMPPQ^spL,CZhkkjlpypL=_oi]XWXbsoLIjiL6002FjoLLlc@)%(3KmpLGjmVEAHVfupL8XmpljjfconL(9P`fe]KCSYA"
    /* a */ "\",;L\\ddbXC.\"&<U_abceiaI.&9IE966<Pf`@\"(-.1336FbhI!(4DU\\\\]comM'=XefeddhrnN1RkaJ>=>G`jM@beH,##$5ZjNDdcA' !(AenN7ZjX\?68D]spN+GengbbbenmN#0G\\dd`SGOVB"
    /* a */ "$2GV\\^^[O<*!'=SZWVX^d\\@(%2;71/1;ThW4!$'(*,-1Gfd\?!'4AJNOPZnjD(=V`^\\[[bqlG7ZhXE<:;IgkGCgb>(#\"%<dkGFh_7\" \",KnmG@ehJ505F`umG2Shf[VXZ_kgF&6M\\_]WJBLP:"
    /* a */ "UgggggggaK0\"\\pppprw{ye\?&@KKKKRcqynK-1;@AAIZlxt\\\?BYdggipv|{sZYt|zsppsz~~gd|}qWKKWq~~gg~~i\?-6Nn~~gg~~i\?3Mgx~~gd|}qWShx}~~gYt|zsqrtz~~gBYdgge^ZaggU"
    /* a */ "!/L_bbbb_L/!!1OcffipueF0!'3:;<D[tvhN!&1899B[u~z`!1Obefir{~{a1Hgzzrlr{~{aQjw}u\\K[u~{aa{~~rQ:Or~{a`z~~rR;Or~{aNhv}v^M[u~{a0Fexyqkpx|y_!/L_bbbbbb_L"
    /* a */ "CY`__`a_WE.#BX[YX[ckl\\A.096107F[nkW=%'%\"!(8QmsbE*1677<FYpudF<R^a`_ckvvfHKkxtf^_huxjKQr}mL;CVo{qPRt}i\?->Vp}tRRt~oL\?Qfv~tRRt~wg`ju{~tRE_gebacefg_E"
    /* a */ "#6VddddefX9%#8Xda`ckvoR9\"-;<65;NkwpX!'11--4Ji{~g!.EONNTaq{~g#9^ookglw}~g)Cj}yiVZq}~g;Tp{mQ;Hj|~gUnyuZ:0Il|~gVnyu[BAYs~~g9Rp{qggq{~~g%9XgfeefgggU"
    /* a */ "7HS]__`c]I5'8NY\\ZW[irhQ6,9<8418RpwiL#*/1229Rq}x_%5HSVX^jx~}e7Sipjbbly~}eSoxpV\?=Sq~}eb{xb=&'Em~}ec{v\\8%,Kp~}eYtxfI8@\\v~}eBbvug[Yfw~}e,D]ec[OR`gfT"
    /* a */ "#3Mbggggg^F/&\?aqsssuzweE'>VZVVV\\mytT'9KNMNNUhywW2DVdjllnu|wWH`mutoory}wWUs{s]KHSizwWWw~pK0.BbywWWw~qO6;To|wWTt}vcW\\my}wWEex|wutrszwW/F^gggcYXaaJ"
    /* a */ ".NcgggggaN6'0TlppprwymV;(;HJJJQbsypS\"(,...5Jgy|c\")5\?AACOgy~g5FYgkkknv|~gVmuzunknv|~gg~|r]IDQhy~gg~zjN67Njz~gd|zm[MN_r|~gSnxxtk\\Zjz~g6N_fg]F=NagU"
    /* a */ ".EXaeffd\\I3%7\\qqoosyxkP25T_ULKThxzhF*8><;;CZs}uV(6DPWZ]hw}y]9Uhqsqpt{~z_Op{wi[Xdu~z_\\y|kL56Oo}z_^z{hF18Us~z_Wv|s`SYky~z_Efw{wpjjt{y^0G[ef`QKWb`M"
    /* a */ "':Q`egfd[H3%-MgonnptvkR3+ETPIGK\\r{jE$-34346Hi{tR\"+8DLNOXm|wY-E]jmkknw}y\\Adwvi\\Y`q|y\\St}mL52Df{y\\Xw}jD,.Gj|y\\Mo|s[JN`t}y\\9Zsytldcnyw[(<Tcf`QFP^^J"
    /* a */ ".K^dfgg_H3(\".K`eghhdXH8'$/7999:CVdT1!\"&,378C^tc6\"'1DZcehryc6'7FS`ghjsyc60SbSA;<D^uc65`nO.\"\".Qqc64\\hK+  -Qqc64\\kT926B]tc64^sgVUajsyc6/Na]TVaggeR1"
    /* a */ "4Vea``\\UF1$!;htbYY]g_F3'7]_@11CfqaK0,A@*  7fzs]7)7;744Fk}|f:2Q_]\\\\eu~~h;:erd\\\\eu~~h;;gjF44Fk~~h;;gd6  7f~~h;;giC11Dj~~h;;htbYYbu~~h;4Vea``aefgV4"
    /* a */ " !1P``R5%\"   !/KYYTJ<*    %-11<TS8(#      +@IE:)&044447<FVP22Q_]\\\\\\\\bn`8:erd\\\\\\\\dtg;;gjF447<Mmh;;gd6  +AXph;;giC11\?\\pyh;;htbYY]gpyh;4Vea``\\UVaV4"
    /* a */ "$/DW\\\\[K4&! 0HWZUTZYL7% 4KM\?32>S_L/#(262/.6Ph]@+ %7IOORaqnV6(:Tfd\\]hwzf>9ZlfN;<Sq~kAAfgM2#&Dm~kAAbV5$!&Dm~kAAbV7,,1Ko~kAAfgUOORau~kA9Wa\\[[\\_dgX9"
    /* a */ " \"1KXYZ\\S=+# \"-@JKMU\\WC+ !#'**,6LcW1    \"%'+Bc\\3 !#'.9>=Ic[3#,48\?MSLPe[3+DNC<@A;Da[32W\\=*('':^[33[^8\" !&>a\\31UZ=+*,4Li]3+ANMKKLNZl]3#+:NXYWQPXM/"
    /* a */ "\"1N]ZX]YD.# &;Z`PJYh`E+ &5FC0+9TeU1 \"&+,,3<Nd[7#\"&-6EYdkrgH-)8IT_muxzt];6NYWTUV^ozjCA[R>300>`ymEE`O2$!&;`ymEBa_G0+9Uo{mE6ShbPJYo{}mE&8R]ZX]dggZ<"
    /* a */ "%5M^bbbaXD/#)\?Yb_]_ejcH-%1<;535\?Vl_9 #(-245:Pni\?\"*:MZ^^_hvjA,E]geb`aiwjA7\\iXC969MmjA=a_>(! 'DlkA=a^:%!%3SskA:_hQ=8\?Qgwj@0Mdhca`bdjb\?%2FW_^UJDKJ5"
    /* a */ "\"-BQX\\]YL9(!$6OXVUX^cW:%#.98202<UeP.!#$%(+-2Hf_8 $.:ELPQ\\of=$5M\\]]]]dsh>.Ne]I\?==Kig\?7_fE+$#%=eg\?;cc=$ !+Jni\?6]hM5.3D_ui\?,JddXRTY_lc=#1GX\\ZUIBMM3"
    /* a */ "#*:RbfcYG5(\"-BZp{~|thWA,1Mbknnotwt^:)9EJLMTgy~kB%/9BIMUjz~lC.EWagghq{~lC;_suobZdu}lCAj{r]B;Qn|lCCl|pQ36Vr|lCCk}u\\DMjz}lC>f|{pegs{~lC2Ocfea[[bgY:"
    /* a */ "'=ZggggaK2$ 2Pq~~~~yhK0\"4Mbjjjowxd\?((3\?EEGVn|oM3!);HKMZp}u_D)<Xjmnrz~{qU>[qyuprz~~y]Sqyr`QYp}~z^XuzoYFOl|~z^Onzxmaet}~z^Eey~|xx|~~z^8QbggffgggdN"
    /* a */ "!&-00=QI5-&!#4LWWani[N9'%@fvvx{zwmU:$:Ygggjs|{mN\"/@GGGOex~vV#4LWWUXiy~vV%@fvvl`hy~vV2Pq|s\\IZv~vVBawxeIAZv~vV:Xtzl]]lz~vV*Gn}zwwz}~vV$:Yggggggg`I"
    /* a */ "'9O^dffbWB.#-LhqrrtwteH,,GYXQOUfwx`;%2;<;<AVq|lG%1@MTWYdu}qN1Ldoqonrz~sQBfyvgZVat}tRNq|kJ44Km}tSQs{hF16Rq~tSHm{r`TXhx~tS8YqyvofepxpQ(:R`d]LEQ\\WB"
    /* a */ "+7DQWWY]S9$ +7DQWW^mfB& $(,033BfjD' '.3688GilE' 7JYcgglwmE' B^ikkhlwmE' JhdOC;GilE' NmaB/%5bkE' NmaB/%5bkE' KjePC;GipS9+Fdmlkhlwyp_B:Q]dgggggg]B"
    /* a */ "'6N\\``aS7&! 7KX[Y^lhP6& AQI93<TfdK, 4=3'\")>XiV0 )15669AVjX0 3DT[\\\\_ipX0 CY`^ZZ^hpX0 OcT>56@WjX0 UfK.#+D_mX1 ThT<4>Wlr_<*Snj^YXV_pnY>D\\b`_TBDYcZB"
    /* a */ "$1HWZYS@+\"  1ETWSQRJ7(\" :MH80/9HF5% 1<4&!!,DTE+ $*/1227J_R/ $.CRUUV_jW1 4CNTUUV_iW1 J[J6225HaV1 TdF' !)EbV1 N`J3-+/IdZ:(\?RTROB3@[aQ;.<MWWF//ESR\?"
    /* a */ "0FY][^\\I0#  F[^UO[lgI,  JRD3,:Yl\\5  285/,2Ea_8  &8IOOOUga8  9Uea[[_lb8  WndG88@[^8  cmQ/  ,O[8  ahK- &:[`<#!]o]<,9UniI3+Igl[OR\\mqbUE0I\\^[SHQ_`]M"
    /* a */ ".<IMKKPPA/$ :KPLECJQN>* :E@4,*/=QO1 )031-,.;XZ6  ,COOOOVib8 ,@[d^\\[`nc8 DZ[OA:8B^`8 RcM5(! .T]8 RbH0%!&9[_8 K_UB1.8Oid\?'8Ob`SOR[jlU:&8T_\\YRLT]WA"
    /* a */ "*=RYWXUL:)! 9P^VKINWP7&!7IJ:,*6TaK/\"(..'\"!.Pj^:$!&-000:UogA&&7IQOOUetjC&8Rc]SPUdtjC&Kc_F51:UpjC&QbL0##3UskC&N_O6*.C`umG*AY`SIHN[koX:.CW[XQEBO\\XA"
    /* a */ "$7LNJKQM7$  .NZJ\?CR`Q1! 2NH/'*8T`D' *:8/-.3LgX0 %7IKGFGUod6 2PbVGDDRog8 LjdC.++@ig8 `rV1! \"<ig8 brT/!!,Nqg8 Qmb\?**>byh=%6VeUCCOcsjN8$7MQKKJISVN@"
    /* a */ "%/:FOQOE9.$ /KQD=<=EPH. 1KF/$\"%2NW;$(30,.//6NcP-$,4>GIIL]p_41DIFDDDH[qb5J_P7-++0Kmb5`jF)!  &Dkb5djB&   (Flb5UgN0$\"$2Rpc69V^N\?93;ZtjD%9QWSL<3E]`J"
    /* a */ "$2FW^`a]J3%!+B\\e`[akcJ1#0H[T@6@Yk`>&+9B:,&+B`fE'$-7;989D\\eF'':S]]\\\\`khF'5Qhg]XX\\hhF'JceO824\?XcF'Xl^\?'\"+B_fF'Sf_I60<UmlP2<UfeZRNPbphM)=Wa_XH:F\\bP"
    /* a */ "$-<KTWTF4&! 0JZYT\\heN3$ ;\\`H7>XkdF* 7NG0%)@boT/ *7:656FesY1 )=QWTS\\ntY1 =ZjcSLSdoX1 RniM4-6QiW1 Zq_<%!-NhW1 QnhL4.>]p];)AbpdTNXkthS=1HXYVTUX\\ZSA"
    /* a */ "&6LYWUWR@,\" 1N`YIEO^[A)!5PQ:)'0JbV5#,;:0++.AadB'&1\?GFEEPikI)1FXYNHHSjmK*HcaJ5/0@blK*XnX4\" $;blK*[oS.  )FjnK*Wo[6%&7VroL+GefQ@@K^rsX80HYYSNGHWaXA"
    /* a */ "(9P[[Z[TD2% 5GQROQ]g\\B* 9C90,0HgkQ/ +10-,/HjtZ3 !.CNNP_rya6 /E^e]\\fv}f7 IbdR\?;Oo}g8 VkW;'%\?i}g8 VgO3%%\?i}g8 ThW\?00Hm}j\?'Oih\\RQ`u~rV:@V^^[[_dgdXB"
    /* a */ "';KPOOPK:)! 0OYI=<GXW=& /HF/$#-JcQ. '10*)*-Ef]4!#-9ADCETmb7!.FXVMIJWnc8!AabG4/1Egc8!RkW2\" \":dc8!WlR.  $>fc8!Mj\\9&$-Jkf>&:[eTA:@SkjO6(=RWQJCDQXO="
    /* a */ "UggggggU2   gxlgglxlI2& glI88IlxlU2 glI88Il~~g8 gxlgglx~~g8 g|xrjlx~~g8 gxl[CIl~~g8 gvgO08g~~g8 gvgO08g~~g8 gxlY=Cj~~lI2g|xlY[r~~xlUUggaUUaggggU"
    /* a */ "$4IRRRRL;'  &AbkedhiT7&!'Ee`KGXnmT6$'EdZB=Qo{hB&'Eincaiw~mE'7Sq|vlmx~mE'Wpz~oQQo~mE'g~~~jBBj~mE'bz}~kFFk~nI+Mgw~rZZr~t\\@1KhtpiiptqiS$4IRRRRRRRRE"
    /* a */ "FX_aaaWB0&! Xie_`ihYD0%!V\\I;<Nai]C-#>@2'(6QmqZ:%6;866;Po{hB&P`_^]^gw~mE'd{vj`^gw~mE'g~sV>=Rp~mE'g~qL3@Zs~mE'g~sUG]qw{oO2g~yjeqwqtthMUgfcbc_X[bbP"
    /* a */ "&5HQRRSUK4$ *F^`YZfrgE+\"+GVI8>[urT7&%5<3)3VuxeF*\")6@CLdy}qQ.&7Pdfenz~uT/8Unvj[cv~uT/Pn{rSAVs~uT/Vs|lC4Rs~uT/EeynLA[u~w]:2Sno`[frvshN(>QUSRSUUUTF"
    /* a */ "J[]^]^\\I0#  [g^YU]lgI,  RUD:3Bhxd@)\"<D=5/Ai~t[<'/DRRO[r~{kI+;Xgb[du~}pN,XriI8Il~~rO,g~g8 8g~~rO,g~g8 8g~~rO,c{i@+>g}~tU3XsoZIQhx}xgICX`\\TQW`eeaN"
    /* a */ "+@T[[^dgX9&!5DLOO[r~rU8&45.,,=bxzkI*),,,,9Wp{rO,&8IOOUds{rO,9Uijcbju|rO,XrsbKEVmzrO,g~nK00JgxrO,g~h=$0QmzrO,bzh@,<`v|tU3Son[OWhv|xgI<S_^[YX]deaN"
    /* a */ ",BPRRTVJ1\"  C^cYYgsiJ/# N^Q;;Unvd@& 9C;//A]unG( *=JLLQbvnG( ;Ylj_\\hxnG( YsvdF=UrnG( gzjK,*IonG( gzhH08WtnG( g|v`IUn{qR8-`vvmbgsvpbVFIVVUSTVVUSQD"
    /* a */ "1KYWV[a\\E.\" \?Z\\MHUjscE+!;KA/*:Xst\\;&*/*#!-MqzlN-#)-//6Rr}vY1-\?NRNQbv~y\\2E`njXRbv~y\\2]vu_@8Rr~y\\2g|nN-*Jo~y\\2d{rV4-Kp~y^5WsylO>Rq~zhF<WdcUFK^ge`K"
    /* a */ "!*;EFGHC6(! (;JNOR^cV<' 1JD52;VppT/ 4PH63<Wtz^3 9Xb\\UVfxz^3 NktlYPavz^3 azu]>7Rrz^3 g~oK+,Mqz^3 g~mD&+Mqz^3 ]ypO53Oq{dB.Dci\\K\?LfoeVC-@JHA79FKJG="
    /* a */ "-@JHGIKI<*! Dci[U`mm]\?' ]tdG=Plyu]<%]nW>8E`w}tW0Nig]UVfx~|b5SrxmYPav~|b5b{v]>7Rr~|b5g~oK+,Mq~|b5g~qO26Vt~|b5]yygQUl{~|h\?DcokbcmpqpfK-@KKIJKLLKJ>"
    /* a */ "&3\?CDIMG4%! 2JOEBPdgS7% 5KD0,=]toQ1\"+63,*6Vt{e>%&4BGDH^u}lD&5PedRM`v~mE'OnweC9Ts~mE'b|vX1,Nq}mE'e}tS.-Pr~mE'[ww\\87Wu~oJ-CbnbIDXlskT;,@NMD>CMQOI;"
    /* a */ "'7IQQSSK8)! 6Vc\\U\\im^B)!=^[@4\?Ztw_:$6JA,%+Ej|oK++8>\?@APm}uT/.F\\ea[as}vV0CduoXGPl|vV0Zwx`<);d|vV0`{wZ6'>g}vV0VuzhK>On}w^:@`qobRSgushL+@QVPB;JUVTE"
    /* a */ ")>LOOQQH9,# 3UYG@I[g`G,!3ND,&-Hkwa;$)4-#\"$9aznG(#*06:;HezqL*.@QYVQYl{qL*JfpbG9DbyqL*`{wY1!2ZxqL*f~vW0#9azqL*a{yaA5Jj|qN-KiunZJOewrZ=0FY]Q>:K\\^VD"
    /* a */ "*\?RWWY[TD0$ 4UcYS[jrgK.!5OM80;Yuzc<$*75,*3Qr~nG('4AHJN`v~pK*7Rejb]gx~qL*QpzmRDWs~qL*b{za:-Io~qL*e}z_5,Mq~qL*]y|iIA[u~tV6HhwrcX^mtpbH/GY]WIBKRROA"
    /* a */ "-@MPQUUL;+\" ;Z]OJTemaD* <TH2,6Srx_8#.80'(.Hm}lD'&2;BFIXr~pK*4Nbe]Wat~rN+MmwfI:Lm}rO,_zuV1$=i}rO,c|tT/'Dl~rO,\\yycE>Tr~tX6Hgup`SWisoaH/EVZRC>IQQOA"
    /* a */ " %<ZggggZ<%  %<Zgggg^J8+ \")38888@TZB   !'288DbmN   \"5WggkupN \")4F\\ggkupN %<YXB88DbmN+:Sob5  1YkNB_pxb5  1YkNB_pxiG88DbmN+:SqwlggkupN %<Zgggggg]B"
    /* a */ "       &=[[>       (GnoI       (GnoI\"$$\"   (GnoI.<;-#  (GnoIA_^\?&  (GnoIA_^\?&  (GnoI.<;-#  (GnoI&,,&!  (GnoI2DC1#  (GnoICcb@&  (GnoI\?[Z=&  &=[[>"
    /* a */ " 2UU2  2UU2  2UU2  8gg8  &22&  8gg8  &28888Ilg8  2Ugggglxg8  8gxlgglxg8  8glI88Ilg8 2Ilg8  8gg8 Ulxg8  8gg8 UlxlI88IllI22IlxlgglxxlU 2UggggggggU"
    /* a */ "BXK-  0RX<% BXK-  5bkE' +3.$  5bkE'  \")388GilE'  %<ZgglwmE' +8J^gglwmE' BZT@88GilE' NkY1  5bkE' NkY1  5bkE' NkY1  5boS9+NkY1  5bxp_BBXK-  0Reg]B"
    /* a */ "BM9% 0Pb`J, >I7$ .LeoY1 ),'$)1<SiY1    +BQTanY1 +24=R^ajqY1 BX^VH\?@SiY1 PkhR6%'AdY1 RgR5'!#>cY1 RcE'  #>cY1 RfP7114Jh_<)Rmh\\YYZesoY>E]b````bedZB"
    /* a */ "\"):MWXSLA1$ &2AKOOPVV@' (2740/7N_J* #(-..-4NcM+  %7IOORaiM+ (8KY][]hkM+ 9TVF<9<SdM+ AaU3$!&D`M+ A`R/! &D`M+ @`U7,*,GcS3$>`bTOH\?PjfK05O[Z[RCI\\`P4"
    /* a */ "BM9% 0NM2$! >I7$ .JRG6' ),'! $/D[N.       #>cY1 +.(!  #>cY1 BN9%  #>cY1 PaD'  #>cY1 RcE'  #>cY1 RcE'  #>cY1 RfP3%!#>d_<)RmhP3\"#>goY>E]bS5\"#7WdZB"
    /* a */ "&7LSSRSK8&  ,J\\QCCO^T6# ,FL6'&5VdI) &13,+-7SjW0 #.;DILRbr^4 ,G\\]TPTds_4 =aiO828Sn`5 Kmb9# )Jl`5 Mm`6! *Lm`5 CfgG0-:Yre\?(2Re^QKO^lfO6%5IUVPGELME4"
    /* a */ "&7IQRRTK7&! ,FTKBDP\\R6$ -BC1&'5Q_E( '10(%&,F^L+ $.8=>>AQbM, .EUVQPP\\eM, DaaK=;<M_M, TmY5%$&<YL, XnU/  &\?[M, Sl\\8'(4QeR2%B_cQDBI[i_I6-CSVSNGHSWO>"
    /* a */ "B]ggggggZ<% B]ggggggZ<% +48888883)\"  \")38888884+ %<Zgggggg]B+8J^ggggkupNBZT@8888DbmNNkY1  %1DbmNNkY1  0RiupNHd[B88BYjupN=T`egg\\EEbmN1ARaggW5.KXB"
    /* a */ "\"*;P^`a`R;( '8SgjcgsnS1!0D[_QDOmyd<%4IWRA:Kl}oM20G_bYWcu~wcE6Qloeckx~}qRJir`HBSo}~uUUusQ/(@g|~uUUusQ/(@g|~uUQpt\\@9Khy}uUCasm^WV^mzuU0F\\c_YLEPa`H"
    /* a */ "\".EWaefaWF2$%<\\kkklnqjP1%8OPFBCOhwhA\"*48889D^wpJ#.\?MX]^bmzqM.Kepqnlnu|rO>dzvbQJPexrOJo}kE.*8ZvrOKp}h\?()\?czrOBh{qWEH[q|rO2RmurkechsmL%4J[dbTFGTS="
    /* a */ "$3K\\cffdZI3$*GemjhjqukP1*DWPB<@SmygA$0;<979HeyoK$3GV^aafr{sQ2Pjtrlhkt|uUFjzr\\H@IbxvURtyc\?*&6[wvUTty_:%)BfzvUImzlQ@F]t}vU6VpvphfiqxsT%7P`ecYOR\\[E"
    /* a */ "*@Zc``b^I.# @Zlh]ZepbD-#Pc_J63Ijq\\;%AJA2$#<exhC'+39857IiykE',\?U]]^ft|lE'\?Ucc^^ft|lE'XeWE87IizlE'ciM3$#<f{lE'bkS\?1+;^tnO2`ph_R=7F_ohMO`aaV\?.0D\\bP"
    /* a */ "#0DTXXXP\?+\" ,I`\\PKR^\\A( 0PYB.*2MgW2!)8:,%%(@fb9\"#*3:>@BQlf;#*=PYYWWarg<#=[bTF\?\?Olf<#QhW7($&>gf<#XiL+ !*Hlg<#SjU5*/>WpjE)BaeTKKMPakY<.EX[VN\?5BWXB"
    /* a */ "\"+@ZefeaQ:)\"'<ZpusuxnV9&*B]cZT^qyjG)'6FG=9HeyqL+$0@IIIShyqM++@Zillow}qM+=Zryrlnv}qM+Sp{u]JPgyqM+Zv}sU>GdysU5Qo{wfVYjwwgJ\?_v}wl_\\ivv[-F^gf\\I>J]dP"
    /* a */ "(:SbefcV@,\" 7Slvvvwq\\\?)!9S_^ZZdqnS3\",>KLGHWnwb;$+@Xbabjv{g\?%\?\\pvuuw{|g\?%Uruh^\\crzg\?%]xoP99Nkyh@%]xoN6<Ys|mK/VtufZ]juzubEEfwyti\\\\lwrS0H^faP:9M_]F"
    /* a */ "&4I]eedYB,\" 2RltnjqtcC( ;^pgNDYruY3!4KWO;4Jlyd;#*;NTPO[pzg\?$5Oemifkw|h\?$LlvlYQ\\q{h\?$[xsU71Hkzh\?%_zoK,/No|jC'ZwtZDI_qzpS7Klxrg_Z]nwlO3M`f_M;<QbbM"
    /* a */ "$0DWcfe^L3$ .LhrplqvlN.!6ZoiSERmxc<$0HVO<0>`woK*'7IOKHQgyuU/0H_jjhkt|wX0Ghvqd[_nzwX0]yv]A6DdywX0d}rQ1,Ei{wY2\\xv_HFWkyydAFgwukbWUgxuX/G]ebT=4F^eR"
    /* a */ "#.BVadaVA,\" ,HdplgkpcE*!3TjdM\?Onw\\5\"-AME2(<e{f;\"%/;@>=Ki{h<#+@U`a`ft|h=#A`pj\\V^q|h=#VusU91Dg{h=#]ypK+(Dk|j@$WvtZABUjxpO2Deuqf]UTgsgI.E[c_P<5H\\\\F"
    /* a */ "#0EYcedZE.\" -KhrminsgH+ 6XneM@Pnx_8#/EOG4*=dzjB&'4AFDBOj{nF(0G\\dc`fs|nG(EftjXOWm|nG(VvsU7-@e{nG(^yrO/-Il|oI)Xww`IK^ozsW8Fgwuld[YkwmP/G]ebS<7L_`K"
    /* a */ " !0L[^acU7&\" !7^l_^jeP=+ !5Z^\?<Q`i[6  ,A@++BZqh;  (7<7<L^sh; \"2Q_]`foyh;$*Bhsd`fnyh;*<SpkF=Oath;2Qhwf70Pgvh;4UlxjD>Xkwh;+=TptbTJSoh;\"&8WeaR56UU4"
    /* a */ "!$*=U``T8$  %3BMUYYN6$  )AUN9110/,'\"&7D;(  )\?I:'$0::644@\\fK+(\?U\\\\\\\\cqqQ-(\?U\\\\\\\\cqqQ-#*24444BbnQ-       1ZmQ-\")/11-$1ZmQ-(>RYYK.1ZmQ-)AX``P0-LZD)"
    /* a */ ",@OZ``[PA,! 1NZYYY\\cU3! 0JM:11Beb7! )87'  7fg9! '37544Fkg9! 0JY[\\\\eug9! 8_lb\\\\eug9! :dgE44Fkg9! 9b`5  7fg9! 8`bA/+>fiE.%9dpaSGNhoaL04UdaYKJW^_Q2"
    /* a */ "\"'5KY[ZVE,  )=LOOPYgW2  +DM;.-AaY2  &382--\?\\U1  %/;HNPYgW2  *ASY[[clY2  /Q^J:8G_U1  /S\\;$!7\\W2  /QZ:#!9cc@+#0WcE-);_iZC*1Zn^L\?\?KZfS/-L__TE92>TJ-"
    /* a */ "#.BVZXUI4&! +E[_SKPVM4$ 0P\\J5-6Q\\A& +AD1%\"*I^D& #+00128Q`E& #*:IPPTceE& *\?MOMLP`dE& 4UU;./8R`E& 7\\X3#'8VbE& 7^^\?17H_dH+\"5]iXPMJPYR=)/M]\\YM84ALD,"
    /* a */ "#0H\\cc]K7(\" +FenfciiW9% /K_V@<RlhE( (7CA76JikH) %2FUXYbrmH) 2LckebhtmH) Ceo\\E=KhlH) JlgD*'\?dkH) Jkd\?'.NnnL+!IklP=D]qqZ<*\?brkaYT\\lmX9.F\\c]J7:Q_S7"
    /* a */ "!+\?RYYXP<(! &>[`SMUaX9$ )DVH2+6TdJ* $17/(&-IeT/ !'1<BDHYjW0 &8O[ZYZeoX0 2SdXF>ATiW0 >a^=(#+HfW0 CdV0 \"1SlX0 @b]<,3D^n]8$4VeYNOOQbeK0';R[XO>5DUL3"
    /* a */ "*9P_abbT9(\" 4I`iacsnS:( 8KVQ>EhwlO. /:=7)6_vuY1 +3896CbttY1 7KX^^cqyuY1 EcssfdqyuY1 No{mLEbttY1 Rs{g<8_vuY1 OowhHCauu_<)HftrdZZdsoY>:O^cbWFJ]dZB"
    /* a */ " $3ESZ\\_[B(  '=QTPRaiM+  &8D;/1KeY;( #.63-1Klr[9 %7IOORau~kA\"-H`b\\]hx~kA);R\\L;<Sq~kA4PaX;%&Dm~kA>bn\\;)2Op~kA=an_C:MaqzjA0J`g]W`bbmgA$0GZ^ZUKEQT9"
    /* a */ " ';P\\_^T\?-#  .MddZY]U@*  /Q_J67K`R0  *@E1$%=`X1  &4;634GcX1 !-FXZYXamY1 (;]nf\\YamY1 8RkkO;;NfY1 Ddug@/<Uj[5\"\?\\pjMBRfreE.-Dcqg^Zaqs_@#0M`bZKHYdZ@"
    /* a */ "!&7RcebWC-\" #3Towrqn]\?)!$<btkZ]mmS3\"#5R^P\?Fcue\?&!,=HD>HcxnH*$4LZYV]mzpK,,GhrfWYjzpK,;[uv[BIeypK,EgzvZFVp|pL,<]vyj_huzpQ1-Ko|ypc]gp_>$9Xfg]E8E[Y@"
    /* a */ "&6Q`_]\\N4$  6Rjl_[ebF-# BbhWA>Wj^A* ;PM;,.OorU0 (2763:Usy[2 #.CQSWfwy[2 0DSWTWfwy[2 AXO<5<Xty[2 H_I-);[vy[2 HbQ;;Lbsv^8%HhfZWTR[mjO4>Ya^WE4:S_S9"
    /* a */ "\"+\?Wdg`O9'  '\?_stqsoX7# 0PmnZP`tnL+ 0HWN70HktX0 '0:<65GgtZ1 %4HUVV^puZ1 5Sig[V^puZ1 EkqT95IhuZ1 KppL04Qow]5#HmwcPTfuxhI0=_vxof]dtwcB,BZdaP=BZeY="
    /* a */ "!)<R`eaS<)! &=]onjmo]<& +IegQBRnqR. (;KI90Cgw]3 #/\?IJJVmy`4 )\?Yeebguz`4 6ZqkXMVmy`4 AjuZ9-Afx`4 EmtU1,Hlzb7!AiwdJI]pylH,4Xrukc\\\\ls^<';UcaS>:L\\T9"
    /* a */ "0Qegggg]A(  0Qegggg]A(  %0788884+#  %0788884+#  0Qegggg]A(  0Qegggg]A(  %0788884+#                          %0788888870%0QeggggggeQ00QeggggggeQ0"
    /* a */ "#.BPRQUXL7'!'<QM@>H\\gV6$&9E5%$+Egf@%\"*.&  #8_gB% !%*--/\?bgB%$'3CHGHSkiB%0AOSLGHSkiB%B^aH4./AchB%Jja9# #9bhB%Ii`:%\"$;ciC'=\\fR@7-:amP1,BXZSG34N^R8"
    /* a */ "!-GQICGQP:' \"5QP;28OfW5#!/@8& %Ajh@%!$*($\"&@kmC& $,5756LnmC&$5IRKBCTqmC&1PcV>22ImmC&CgkI+!$\?jmC&MokF( $@kmC&FjoR5,2LnmC&5YqiVMKXpnK.'\?Ya]UGGX]L4"
    /* a */ " (9AABGKB1$  +;812>VaK,  &+& !-Pn]3  !!!!!,Moa5 !%(,02;Vqa5 +;B\?\?@G]sa5 >WS<1/8Upa5 J_H+! +Mna5 L`E'  +Noa5 LhX6**6Uqa5 EdhUHABWne\?(2GX[RC8@TXE0"
    /* a */ "!4S]VTX[P7% \"7XYHBLciQ/!!.@9*%3Vqa7! %+)$$0Tsf9! &19;<D^vg9!):OUSQWhxg9!;ZfVC=E`wg9!GifD+$1Ttg9!Jh]:% .Rsg9!Gg`>(%2Vth<#;[hVD;=XuoL/)\?X[UJ=H_bP7"
    /* a */ "!+\?JLMONB/# \"5OK;:H\\_E) \"2A5$\"/OhV1 !&)$ !'Cg`7\" #)056:Old:\"$2FONKN]qe;#1P`R\?7:Ome;#Bfc>&!%@he;#Jk_4  %@he;#Fje@)'.Ikf<#9]l[G@CSkhF+*AX]ULCCQWG1"
    /* a */ "\"0GQOOSRB,\" %:SN>;I_^A' &7D6%\"3XlT/ #*-(\"!/To\\2 !%+144>\\r]3 &5FMKIPes]3 5S_QB<D^q]3 De`>)&1So]3 JhY2! /So]3 Hh^<));[r^4!<^hWFBJ]mcA)+BW[TJ@CRVF0"
    /* a */ " 2UggggggU2  2Ugglx~~g8  &288Il~~g8  &288Il~~g8  2Ugglx~~g8 2Ilxlimrzg8 UlxlI>I[rg8 g~~g8(8Oog8 g~~g8(8Oog8 UlxlI>I[rlI22IlxlimrzxlU 2UggggggggU"
    /* a */ "#4MZYZ_bZF/#%>[[NM\\qwgH+%:K=,+\?d{x\\5\"-3,%%6]y|e:\"*4<\?\?Jez}g=+@Tbb[^o{}h=\?`ss`KNfz}h=Ut|kG,6[x}h=_z{e=$2Zx}h=Wv|lJ3\?az}jACeyvbPPdx~qN-F]d_RGN_gbM"
    /* a */ "#1DLNPW^WB-\"&=OF;<MjubA'&9A0##8bzrP,#*,%\"#5^yuT.!%,167DdzuT.(8JUSLSj{uT.;YkjT\?FdzuT.OpxeA)5]yuT.Vvy^5\"2\\yuT.Rtzb<)8_yvW1CeumU@BZqr[:.EY`YH;AQWO;"
    /* a */ "&<QVRT\\aV\?*!*H[OBF\\su_=&)\?F3&*Fl}qM+$-0)%(Ai}tS.#,7=\?AQo}uT.0F[b\\T]s}uT.GgwnS\?Lm}uT.Xw|f='=g}uT.]y|c7$<g}uT.Xw|iC2Gl}uV0Ghys^OVlyu^;0I]c]PJR]^U\?"
    /* a */ "$2GY^^_WC-\" .LddZV]haD) 3R]I509UkY2!*:>4+*/Gia8!$/<EIIKXod9\"-EZa^\\\\ese:\"BaiWF@AQld:\"Sl\\:($*Did:\"YlQ.!#1Rpe;\"Sl[<06I`sjG,Abj^VWVTbn`C-EZ_]TC6BY\\F"
    /* a */ "#.E]gggY;'! .GcvxwysX8& EcvsaZgvlK.\"Pn{pUL^uu\\='Ggyxlhpz{nO-Pn{|xwy}~vW0b{}taZgw~vW0g~~jD:Tr~vW0g~~jF\?Yt~w]9b{}ta\\gt|{nPPn{|raV`t}{b5Pbg]F4=YggU"
    /* b */ "'@Q\?'       *KaI)       *KaJ+#$$\"   *KdR;:\?<2&! *KicTSWYM8(\"*KkjVFFRZP8%*Kh]@-+;U^D(*KcO/#\"/NaI)*KcO/#\"/O`H)*Kh^B0.>W\\B'*KkiWLMW[M6$'@XXQSXXJ4'!"
    /* b */ "-K`R2!      1Zuc8\"      1ZufA133.'\" 1ZvnVKMPM=+\"1ZwqYHDN]V='1ZvjG/)5Q`L-1Zvd:# 'A\\R01Zuc8! $9XT11Zud9\" &=ZS01ZviB)$/K]M-1ZwrYF@J[X>'-KabYTSUR@+\""
    /* b */ "+BD-        .MP1!\"\"!!   .MQ6.462*#! .OXF@GKKA0$ .QaO;7<IRC-\".Q^E*#%5NR;&.OV8#  +G[H+.NS4!  )G^M,.OU7\" !+H[H+.Q_E*\"%5NT=&.QcP<8>KSE/#+CLBCJOOC0$ "
    /* b */ "-GH/!       1TU4!       1TV7)-.+%!  1T]HENRL=,\" 1WjaYY\\b]F,!1Yo`G:<Nd_\?&1XfJ-##2SgP-1W^<$  (GfW01WaB(!!-MgS.1YlX=01B^cF)1XneWRV`cQ3#-HTMPY]ZJ4% "
    /* b */ "-KO3!       1Y_9\"       1Y`>,01/)#  1YdLCMRPA,! 1YjWJLS\\U:&!1YjQ805GTL5$1YcA'!#.G[K,1Y_:\" !&@aU/1Ya>$ \"*D]O-1YhM3*-<OS>'1Yl\\MIMWWC,\"-JWONUXVG0# "
    /* b */ "1R^F+       7crS.       7csV7020*$! 7cvbLHNPF4& 7cxgNAHX^N3#7cv];*/C\\`D)7csT/!\"1QfT07crS.  ,Mi[47crT. !/PgU17cu\\8&(=Z`E)6cwgM>DW`P3#1Q`VMMTWK6& "
    /* b */ "-JR8$       1Xb@%!!!!   1XdE2475.%! 1YiUJMQTM9' 1YoaKABQ`U6#1YnW7''8XdI*1YgH) !+KgU/1YdC& !)GfX01YgG( !+KfT/1YmV5&&7WdH)0Xm_K@BQ`U6#,HTLIOSUN:' "
    /* b */ "0QdZ>&      6b|oJ+\"#\"!  6b|qP7561(\" 6b|t^RWZR=*\"6b|xh]akm\\\?(6b|v_GG]sqU06b|rP0.Loy`56b|oJ)(Gm{c76b|qN.-Knza56b|v\\BBZrsV06b|xk_ansaB)1Rdb\\Z_cZC-\""
    /* b */ "3TfaH,      9f}vV1\"\"!!  9f}x^@685-$ 9f}ziWV]]N6%9f}yhTTernS09f}w\\=8Ojwc89f}vV1&7Xse99f}uV/!.Ope99f}vV0$6Wse99f}w\\;6Mhva79f}xfTVhumO.3TeaYU[bbP5$"
    /* b */ "A]eT4\"      Mq|e:\"      Mq|gB244/'! Mq}nXU[]U@+\"Mq~wh^`lq`A)Mq~u[@\?XssX7Mq}jD('BizkGMq|e:\"\":e|qMMq}iB&&Ai{lHMq~tX<:Urv]:Mq~wi]^lugF+A]f^UY`c]H/\""
    /* b */ ";YbK-       DmxZ2!!     Dmx[7,00*#  DmybIGRTH4& Dm{mYS^iiS6$Dm|lN;C^tlJ,Dmza:%,Lpw\\8Dmx\\3!(Em{e\?Dmz`7#*Hnx`:Dm|jI4;WspP0Dm|oZQ[kp]<&;YcWLP\\`T=)\""
    /* b */ "9XeT4\"      Ak|e:\"      Ak|f@034/'! Ak}mVR\\^T\?*!Ak}vf`gqr_>'Ak~tYCF^tsT1Ak}lD)*Elzd;Ak}h=##=h}i\?Ak}jB&'Ckze;Ak~rU>@YstW2@j{tf_fqtcA(7UbZRXadZD-\""
    /* b */ "*EO8$       -Q`B($#\"!   -RbL:;<6-$  -Rh]RTXXJ3$ -RmeOEL]aK.\"-RjX8).Fa^>&-RcH)!$7YfJ*-Q`B& $5VfL+-QbG)!%8XbF)-RiW8+0G`Z:$-PjdRHN]_H-!)ARQQTWUF1# "
    /* b */ ")DP9$       -P`A&!!!!   -PaE0252+$  -QeSFJOOG5&!-QjaMCDPZP6$-QjZ<+)7T`F(-QeK+! (E`N+-QbE'  %@^P,-QcH)! 'C_N,-QiV6(&2P`G),Pj`KBCN[S8$)BTNJOSTL8(!"
    /* b */ "-LS7#       1Zd\?$       1ZiN:88886/$1Zsne^^dgbL-1Zx~s]]s~xZ11ZsnY==ZnsZ11ZiN5''5OiZ11Zd\?$  $\?dZ11ZiN5''5OiZ11ZsnY==ZnsZ11Zx~s]]s~xZ1-Lbgd^^dgbL-"
    /* b */ "1RbO0       6cx_5!      6cx`:-22-%! 6cygOP[[O9'!6c{se`gpnW7$6c{s[EG_tmL+6czhC)+Gkv[26cyb8\"$=fy`46czg@'(Djw]36c{rW@B[spO-6bysf`grr\\:%0P_WOWbbU=(!"
    /* b */ "*BWW\?&      ';XeK*      \"*G`L*       %CaT:563*#  %CecSQWUB/$ %CdbMGQ\\VA* %CaV8.:QaS0 %C_N-%3MeZ3 %C_O.&3LbV2!'EbX;/:O\\N/$0LhdQJPXS@)%3HZYRSUP@/$"
    /* b */ "-GRC+       )9@6'       !$%##&))(%!    \"*9CGD7&   !+=INV]J,   \"1C@5>QO9&  !(.)\"%5LN2        *KY8   #&$!\".LU6!$&/92'-\?MF-)9BFIFBKZP4$-GSI@GQXYE* "
    /* b */ ",BW\\I-      &:ZmX1!      -Pl[6()'$!  ,PneJACA6)\" ,PpoXJNYU\?) ,PpjI49QdW5 ,Poa8\"&<]_; ,Pm^5!#3U^< ,Pn_5!$8Y_< -Qpc:$+Fe_9&8WqiK;CZdP0+=P][QNSVJ4%"
    /* b */ "0FTUB)      )5FXJ,      !!2NJ4154/%   1PTGIOSP:'  1VcP@AQdW5  1V`E+(9Y`=  1PP4#!(DX\?  1NH,  \";T\?  1PO2\"!'CX\?!!2V_B($5W`>)5F`fQ\?>PeZ70FTXOFLRXU=("
    /* b */ "(AZS6#      &Cjh@%      #=hlE)$$#!  #=hnN9565,$!#=hqXE\?FOF0\"#=hrU;1:R[B'#=hnH*\"(C`Q.#=hkC& \";_X2#=hkC& \":_X2#=hnH)!&B`R/&BjpU=6>SYA((\?Y[NGHNPA,\""
    /* b */ "':JD-       $0FJ1        %:F1!!!!    %;L</01.'!  %>UL==BD:)! %\?XJ3/7HO;% %>R=$!%>YM- %=L6\" \"8\\W1 %<L6\" \"8[V1 %>Q<$ &\?YK,\"+DWH63:LQ:%$/@KGCDHG:)!"
    /* b */ "-CWS6#      '9X`>#       ,N]@*+,(#   +M`M\?DHD5&! +Mf[JHQ[R8% +MfV:/9TdO/ +MaF(!&Ad_8 +M]\?$ \":bd< +M^A% $=dc;!-OdN/$-JgY4(;YiZD=H\\^D).CUWLINTSC-\""
    /* b */ ":RaaN2\"     1Mmw]7#     %>gwbB2/.+$ #=gznZNOSI3$#=g{s_Q\\nhK/#=gyjL;Nnu^;#=gw`;,AdwjF#=gv]7)>awoK#=gw^9*AexlG$>gxeC2Hkwb\?/Km{r[L[rnQ27O`fd]W\\`S8&"
    /* b */ "0J_fY;$     *Fj|lD&     \"9c{mE)##!  \"8b{pQ<::1& \"8b{s[MS\\S:'\"8b{pP<HenW4\"8b{mE)4Zug>\"8b{lD'/UukA\"8b{lD'/Uuj@\"9b{mE*6[sd<&=byqS@LehO1(8Pa`SMTYK3%"
    /* b */ "4ObbM.      0Ssy\\2      *Kpy]4#$#!  *Kpya@5:8.%!*Kp{hLDR[O8&*Kp|gD6MimT3*Kpz`6%;cxh@*Kpy\\2!5^yoH*Kpy]3\"6^ynG*Kpza7&<dxg\?0Ss{hF:PklR15ObdXHGT[L5%"
    /* b */ "7PacM.      /Mpy\\2      %Aky]6(*'#! $@kzcFAHE8)\"$@k{lTN\\f\\A)$@k|iG8Mmu]7$@kz`6$:d{lE$@ky]3!6a{qL$@ky^3!6b{pJ&Bl{d=*Ahzg@0MnyiNEYomQ06L[^UKO[\\L4$"
    /* b */ "'\?XQ1!      $<ca7!       5_a9%%%\"    4_eG9=<2'!  4_jRGKRP=(  4_gG35E\\T4\" 4^b9\"\"/MZB' 4^`7! &\?ZN- 4^a7! '@ZM- 4_c;$$2NZA'!5]gK8:IZP2\"\"1KVNGJNI8' "
    /* b */ ")\?TO2!      %7V[8!       ,MY:&))%!   ,M\\D6<\?;/$  ,NbO>>GQI2# ,NaJ0+4M\\H+ ,M\\>$ %>_W2 ,MY9\" \"8]]6 ,MZ:\" \"8][5 ,N^C'!(C]P/$6UdP:6@SU=&(<PTHCGMM>*!"
    /* b */ "(B]gW5\"     +Nr~i<\"     +Nr~i<\"     +Nr~nM96.$  +Nr~uc]_P7(\"+Nr~rYYonV;&+Nr~kDDj{lJ*+Nr~i\?\?i~rN++Nr~i\?\?i~rN++Nr~kDDj{lJ*+Nr~rYYonV;&(B]gc\\\\_P7(\""
    /* b */ "-KaW7#      1Ywi\?$!!    1YwjD133-%! 1YwoWQY[P9'!1Ywvf\\bmmW7$1Ywu[BB[rlJ*1YwnH*)EluU/1YwjA%#=iwY11YwmF(&BkuV/1YwtX=;UqnL+0Xuue[`mq[:%,H][RV_bV>)!"
    /* b */ "/N`O/       3^v_4!!!!   3^va;/550'\" 3^wiPKV[T\?*!3^xq[OTdm^>&3^ymL55MmqR.3^wd:#$<ew]23^v`5 !7bx_43^wd9\"#;ew\\33^ymK32KmqR.3]wo[OTdn_>&.M^VLOZ^U@*!"
    /* b */ ")D^da``U=*$!-Qqp`YYUMB3%-Qn`\?11<V`H*-QmZ1  1ZmQ-*F\\M-  1ZmQ-$093%  1ZmQ- \"#\"!  1ZmQ-!%(&\"  1ZmQ-&7D;(  1ZmQ-)AUN911<V`H*%3BMUYYUMB3%!#*=U``U=*#!"
    /* b */ "$9K:%       %@XC&!!!    $\?XE/030*#  $\?[QBGLMA.\" $\?`[G@DSVB)!$\?_U7)-B[T5\"$\?[I*!$6W^>$$\?YD' #3TaB&$\?YF( $6V^\?%$\?^Q2$(>YV6\"%@`\\F<ARYE+!$8NJDKQSG1# "
    /* b */ "!3MF+       !9\\R/!!!!   !9\\T6.21,%! !9]]HDKOI7& !9afNACQ^O/ !9ac@+*<\\\\7!!9^Y3! 0U_=#!9\\T0! /S_>$!9]V2! 0T_=#!9a`;%$7Z\\8!\"9`eJ;>N`S0 \"3MPFHOTP<' "
    /* b */ "$:RG+       &CcU1$$$\"   &Cd[@9<9/%! &CfdRNRUK7'!&ChhO@AQ_Q2\"&Chb=(':\\_<$&CeZ2! /TaA%&CdW0  .RbB&&CeY2!!0UbA%&Chb=((<]_<$%BgiQCET_N1\"$9SVOPTVI4% "
    /* b */ "(BZO0!      +Nm_5!      +Nn`:,/.(\"  +NogMHQQC/# +Npq^V^icH-\"+NpoT\?E_p`<%+Nnd>(.LmlH)+Nm^5\"(DjoL*+Nnb9$*GkmJ)+NplM6;Woe@&+Mpr`U\\jjP2\"(BZZPT]^M5% "
    /* b */ "'\?ZV7#      )Inh\?$      )InhC035/&! )InnTMX^U=(!)IovcUZjp[7#)IotX;8QojD')InlF($<dmJ*)Inh\?%\"6`mM+)InlE'$;cmL*)JotW:7PniD'*JntbTZjoX5#(@XXLM[`T;' "
    /* b */ "&;R`U5\"     %3Khe<\"     !$6[b<\"       0XgM96.$    0XncXTG4(\"  0XjXHHJG7&  0XcB*+8B7%  0Xb<\"!&+(\"  0Xb<\"!&+(\"  0XcB*+8B7&  0XjXIHJG7%  ,J]\\WTG4(\""
    /* b */ "'9PU=&      #2RbG(       )I_H+%%#!   (HbQ;9;6,#  (HdYFELQF/\" (HcR71:Q\\E) (H`I) %@aV0 (H_G( !8`\\3 (H`H( !9_[3 )IaJ*!'B_P-!+I`Q93<PU<&#,>MJCCHI<)!"
    /* b */ ",G[dgU2     )\?[t~g8     \"+In~g8      &Dm~lI83)\"  &Dm~tb^ZD/$ &Dm~pZ_ndI, &Dm~hEMow]3 &Dm~g@Io|b5 &Dm~g@Io|b5 &Dm~hEMow]3 &Dm~pZ_ndI, %;Zgc\\^ZD/$"
    /* b */ "/H]^F+      )BgrT.      !6aqT0##\"!   5`rZ@9:6-$  5audOMVXI1# 5avaC;LccH, 5asX2$4Wn]7 5arU/ .Qqf= 5arU/!0Tqd;!6asX3&:\\mV3$8_sbF\?Rc\\@(&4L\\YPOUQ>*\""
    /* b */ ",G__F*      )HntS.      $@ktS/##\"!  $@kvZ>8;7-$ $@kxcMLX]M4$$@kw]\?9PlkL,$@kuT/$<fx_6$@ktS.!7bzf:$@ktS.!7bxb7$@ktS.$>grT/$<cpZ\?;Rh_>&\"0IWTLMTQ>*!"
    /* c */ " !)B\\ffeb]J.%1\?Qbgfdb^K./OaVE<989:3&4_qV4%\"!$&%\"4`pS/!  !\"\"!4`pQ-       4`pQ-       4`pS/!  !\"\"!4_qU2#!!$&%\"/QcVB:879:3&&6ETafedb^K.\"&0F]ffeb]J."
    /* c */ "\"(;Vb`__U\?.%,@Tfg\\XZXRD.8\\h[J825@TR4>ghG1&!#,\?@->f`8#! !#'(#>e^3        >e^3        >fa9$! !\"%&\">giK4&!#*:;+8]jaO914=ML2,@Vjj]XYVL\?,#)<Wc`__T<+#"
    /* c */ " %1EWcggeZB,$4PgppmmmkZ;0MjsePFDGRT<>ctfH0'&(18/FlpR2#   \"%#GljE(!      GljE(       FlpQ1#   \"%#>cteG0'&(19/0MjsdPEDGQS<$4PhppmmmiX9 %2FYdggeX@+"
    /* c */ " \")7IVZZXRA+\"+@V]XROQTI/'>ZbP:/-/76)/RfT6%! !#$\"4\\eD(       7`c=$       7`c=$       5]fD'       /RfS5$   !\"!'>ZbO7-,-11'\",BZ_WPOOQE. \"+=NXZZYSB+"
    /* c */ " &;UcffffcW>):Tpwohfff\\A=ZnxmO<88;7-Jlxs\\7#  \"\"!NoteK-      Opq_D*      Opq_D*      NoteK-      Jlxs\\8$\"\"\"\"!=ZnxmP\?<<=8-):Tpwpjihh\\A &;UcfggfdW>"
    /* c */ " !$5Uedccb[E!)7Omwjb`bbL\"4TmynM;7>I\?(>d{~i=%#)319Ql|~g9!!\"%%Jfv}~g8     Mix}~g8     \?Yp|~g9! !##-Dg{~i=%\"#))#5UmynM;6571!(7Omwjb_[P< !$5Uedcc^Q;"
    /* c */ "  #+>V`__]N4 \".AZjg[VUH2!(>]mhP80/+%'7RkkT9'!   3Pira\?)\"    <axv]8$     <axv]8$     3Pira\?)\"    '7RkkT9'!   !(>]mhP80/+% \".AZjg[VUI2  #+>V`__]N4"
    /* c */ " #-AXeggf`M3!-Icu}{xutb\?&=aw|xl\\V[U<1Qp|xfL7046->cy~pN0# !#\"El}~lD'     El}~lD&     =by~oJ,! \"#\"0Po|u^D5167-&<`wzsg]Y]W=!,Gbt{zxvtcA #-@Vbege_N5"
    /* c */ " \"+;N^ded\\I0\",D^nrmijk]>&>`vvdNCFOP=.Pq|mL0')/4.9^wyb;$ !\"%%Ei{w[4\"   \"\"Ei{w[4\"     9^wyb;$ !\"\"!/Pq|mL0().1,&\?avvdOEFNO<\",E^nrnjkk]> \"+;N^ded]I0"
    /* c */ "!'6K]eggfaN4(<VlxzwttseD6Vq{xl^TT[YBDi{{lP:00680Lp~w]9%!!#$#Mq~sR/!     Mq~sS0!     Lp~x`<&!!#$#Ej|}oS:006907Yr{yl\\TT[ZC)>YnxyvtttgE\")8M^egggcQ6"
    /* c */ " \",<N\\dfd]L3\".GapxyvuteB)Dfx{rcXW^Z@5[w}rW=1068/@h|{e>&  \"##Fm~x\\3!     Fm~x\\3!     @i}{d=%  !##6\\w}qU;0/47/*Fgyzp`VT[Y@\"/IcrxxutseC \",>P]dfd^N4"
    /* c */ "\"%''7WggW8&\"+<EETp~~pT=+6[mmnpqqldQ2;h~~qXLLLLA,;hynY:****(#;hnO8(      ;hkH1&      ;hs^G-      ;hyqY3      6[qwgC110-)#+=TptbYYTK>+\"&8Wea``[PA,"
    /* c */ " !$4RdggbM1$ '6Nl|~~zgK4 .Nkyztqoj\\B 1Yw~qXLLLG7+\?ay~i\?***)%B^r|~g8     Pq}~~g8     Llz}~i\?***)%;Tm{~qXLLLG7'7TlyztqqqhK &6Nk|~~~~tR !$4Rdgggg_E"
    /* c */ "  !&-3DRE3-& \"(:NYeofYM6 (<Wnwy{ywgB /Sp{}ukggZ<&<bz{q[B883)6Up|tY<'    Bh{~nG*!    <_v}qP3$    )AezzlS:00-& 1Xt}|o^WWM6 +Fcw~{xvvgB #.D\\gggggZ<"
    /* c */ " !#3QbcdbP1# '5H^fbgtiJ3%5T`RD:FeoaH8QmjF-%/HURAOlyi>%!$+/.)Yw~i<\"      Yw~i<\"      Olyi>%!$+/.)8PmjF-%/HURA%5T`RD:FeoaH &5H^fbgtiJ3 !#3QbcdbP1#"
    /* c */ "'+1AT[[TA.# :JOOOOOOOC, NjkR6,,3FG/ TrmM,  $-/& TiV:'       T`\?&\"       T`\?&\"  \"&++'TiV:'  ':JJ:TrmM,  ,Md[ANjkR6,,6R]D-:JOOOOOOOC, '+1AT[[TA.# "
    /* c */ "'6N]`^[[YM6':Sjrl[QTcfS:NlvkT;.5NfhNTuv[9&!&5N_NTutS.  \"'4B:TutS.  !\"%)'TutS.  !\"%)'TutS.  \"'4B:Tuv[9&!&5HPANlvkT;.4IQ@-:Sjrl[QOOC, '6N]`^[TA.# "
    /* c */ "#.EY[WWXVK8).F`eSGGKUZN6E`eP4((,\?XZ\?]q\\9$  !/GM:gvW0    $-/)gvW0        gvW0        gvW0    $.62]q\\9$  $5N[LE`eP4((4Pe`E.F`eSGGSe`F.#.EY[WW[YE.#"
    /* c */ "!&4JXWSVZS@-&8Sc\\IAGYf^B5Si_A+%):U`JHimN-! !&8F>TrhC'   !&.-Vrd=%    !##Vrd=%       SrhC'   !#%$HimN-! !&3;24Si_A+%(7OU\?&8Sc\\IAFS]Q6!&4JXWTUVK6'"
    /* c */ " #/@LNMMLH;*\"/I[SB;>JZT7(A_]\?)#%2MV<2UgN-!  %6A2>ehD'   !%)&Dki@%       Dki@%       \?fiC'   !$&$3WgL,!  %2:/(C`Z;'\"$1GL6\"1M]R@9;GPE/ $2EPOKKK@/$"
    /* c */ " $3HWXVWXO:($4Pb]NGL[fV5.LgaD.(-A]]<:`nS0\" \",BI5BjoJ*   #)-'FmnH(     !!EmoI)       AjoK*   \"(,'9_nR/\" !,@H6-Kf_B.(-AZX9#3O`[MGLY^J. $2GUWVVTF1$"
    /* c */ "!%1COQPPOI9'%6NYPD\?CQ]Q30PcT8(%)9SU9<`cB'  !'9A0Eg]6\"   !&)%JiZ2!       JiZ2!       Ef]6\"   !&)&;_cB'  !(:A3/NbT9)&+<SS8%6NYRFCHTYG.!%1CPSSTPB/$"
    /* c */ "%+7L]`\\[[O6'1BUhqdVQOOJ:C^pynN6.,;SJPp|}kC'! /HCTu}{f>%  (51Tu}xb<$  \"%%Tu}xb<$  \"%%Tu}{f>%  (51Pp|}kC'\"\"2ICC^pynN6/1BVJ1BUhqdVRSTL:%+7L]`\\\\\\P7'"
    /* c */ "\")7HWXPMMJA3)A\\kgQ=8=M\\O9^wv[7$!$9YWNq}tR-   +BE_z~sP,   #+-f}~rN+    !!f}~rN+    !!_z~sP,   #,.Nq}tR-  !-EF8^wv[7$!&=WL)A\\kgQ=8;GM:\"(6HWXQMF<2'"
    /* c */ "!'8N^c`]^]Q;(=Yovm\\T[hlS7Ys{oR8/6Pi[Hl|zc<% $8SPVu~x[4! !)89^y~vX1   !%%^y~wX1   !$%Uu~x[4! !*99Hl|zc<% &<VN7Ys{oR8/9S`J(=Yovm]TX\\O5!'8N^c`]WI4&"
    /* c */ "#,\?PYXUSQH8).F`pn_OKRXP8BdwyfF0-8OZCWu}tU2\"!';K=`{|lI*  \")0+a{{hD(   !!!a{{hD(   !!!`{|lI*  #,52Wu}tU2\"\"-GXIBdwyfF00B[_E.F`pn_OMW[I0#,\?PYXTRPE1$"
    /* c */ "!(8M\\^YUTPD2(>[nqaMELZ^H9\\uziF-'.G`QMo}wZ4\" \"2IDZx~sR-   %.-^z~rO,    !!^z~rO,     !Yw~tR-   %..Mo}wZ4\" $5KE9[tzhF-(3LZG(>[npaMFNWM4!'7L[]YUQE3%"
    /* c */ " \"/AR`gffg\\@ $7TgrsjjuoK!'Aeqk]EEbkK+<UqpYD.-IU\?A_qxgA+$$-1*Kq~|c5      Kq~|c5      A_qxgA+$\"%'$+<UqpYD.&15+!'Bgsk]E=JJ7 %;\\ntsjgmdD #3IYbgffg\\@"
    /* c */ "UgU2    2UgUg~g8    8g~gUgU2    2UgU282&    &282                                                282&        UgU2        g~g8        UgU2        "
    /* c */ " !\"%-@U_\\SA,\"'0;ENX\\ZRB,%5IXVF9542,$,G^]I3%!!!! 2VhS3$!     5[kP,       5[kP,       3WiR1\"      -KaY=(!     ';PWJ90.01-%#*8GQTTTVVG. !&2EV\\]^\\J/"
    /* c */ " \"*;N[``^VB+!+C]hd\\Z[]Q5%=_lZB524<>0.Pk_='! !$'$8_lN,       >gkF(       >gkF(       8_lN,       .Pl_='! !$&$&=`lZB524;=/!+D^hd]Z[]Q5 \"*<O\\`_^VC,"
    /* c */ " #,=Q_efbVA,#0Ibqvusqm[:+GgxufWQRXT:7]xxcE1--24+\?h|qO.!  !\"\"Bk}mF(      Bk}mF(      \?h|qO.!  !\"\"8_yxcD1,-13+.LkzueUOQWS9%5Phtwtrqn];!&3EUaefcYE."
    /* c */ " !%4P`^^\\N=- &6Ogk\\[dcS9 +IceR;9K[X< ,PeR6'&0\?A1&5VcE(! #'($3LffC&      7SkgC&  !\"\"!*>]eF)! #+.'!.QgV;($-\?B0 +IekY=6DRN5 %6Pko]Y_[K3 !%5Q`_^[M;-"
    /* c */ " &5HV[\\[TB.#%8Ta\\TRXc`G,0QgY>/-5LaV6=bgD(  #1DD1Ei`8\"   #)*%Jj]4!       Ij]4!       Eia9\"   #+-'<bhF)! #1IK60Qh\\@0.6Md[9%8Tb]URYcaH- &5HW\\\\[SA.#"
    /* c */ "#-C\\fggf\\C.$-Fbuzxy|vdJ09_vvh]_lxxb=\?i|pQ87Kck[:AizjE(#.<B;+AixgC' \"$%$\"AixgC' \"$%$\"AizjE(#.<B;+\?i|qR97Kck[:9_vxl``lxxc=-Fbv|zz|xgL0#-C\\fggg^H1%"
    /* c */ " #.E]gggdS5$ +Gcv{yzzjK1 2Zuvh^bos`@\"7a{oN6<Sd\\@-Eg{lB&%3=;/=[s|lB&!\"$$\"Abv}lB&!\"$$\"4Pn|lB&%3=;/%<d{oN6<Td\\@ 2Zuvh^bos`@ +Gcv{yzzjK1 #.E]gggdS5$"
    /* c */ "%-:M_ggd\\K5&1H[jvxwvtjS6>`svobY^nxhBDkzpX\?2:QcZ<Emya<'!$/63)EmxZ1       EmxZ1       Emya<'!$/63)DkzpX\?2:RcZ<>`svpbY^nxhB1H[jvxwvtjS6%-:L_ggd\\K5&"
    /* c */ "!&5K]efcWB.#&:WmsmjorfK/2TqvcJAQkuc\?@fzmI,&3Na[ALp|f;# %098.Tu{c8!  !\"#\"Tu{c8! !#''%Lp|f<# &4BC6@g{nJ,&4RhdG2UrvcJBRlvdA&;YnsnkprdH-!'6K^efcXB-\""
    /* c */ "!%2FY__YE0$ #3M`d]^faK0\"1LfeN:<RgeH.IirZ7%&7VgZ=UutR.  ':JH6UurN,  \"&+*&UurN,  \"&++'UutR.  ':JI8Iis^<'&7VjdF0KhmY@=Rgm^@#2Oflb_f`QA0!%3G[`_YE2($"
    /* c */ "!(9O^efaS=+\"(>[ormmqp`C*7Ytt^IGYos[8GlzhD+):TaV:Qsw[4!!'174+TuuT.   !!!!TuuT/  !\"##!Qsw[4\"!'2;9/HlziE,)9Td[@8Ztu`JGXou`=(\?\\ornmqpbF-!(:P_efaS>,#"
    /* c */ "  %;Zeaad^D)  &Dmub`pqQ-\"'0GdaA<XcJ+':LPMA+(;D7&+KeX8(#\"&(%!,OjX1       )ATG,       #*10,(#\"&(%!  #1DA+(;D7&  %\?baA=XcJ+  &Dmub`pqQ-  %;Zeaad^D)"
    /* c */ " !,BR[adV8&\" !4Vc\\`ojR=+$+AeeB=WbaQ2.G^sf7):DJA,8avxc6\"&()(#;h{u]4      ;h{u]4      8avxc6!#%((#.G^sf7$-8EA,$+AeeB7DOZQ2 !4Vc\\]d_N=+ !,BR[`bT7&\""
    /* c */ " \"(;Sada[P=($/=LY_`_]UA)*EXRA757<<1%*AOC.\" \"')&\"#*.*$! !\"\"!                         #*.*$! !\"\"! *AOC.\" \"')&\"*EXRA75687-$$/=LY_`]SF4% !(;Sad^QA1$"
    /* c */ "  \"&5Q__[QA+  *=KSWW\\bT3 !4Z^@00>XU3 \":ff8  *==*'3Ig`6  \"&&\"1OadT2      1OadT2      '3Ig`6  \"&&\" \":ff8  *==* !4Y^@00>XU3  *=KSWW\\bT3  \"&5Q__[QA+"
    /* c */ "!$.@PVXSC1&!$3HTQJINQJ6%(C^W;+*2EM<&*IaN-! $.4-#*J]F)   !\"\" +J[D(       +JZD(       *I]G)  !%(%\"*IbQ0\" %5@6%(B_]A.)1IUA($2IXVMIKQK6%!$.ARXWRC1&!"
    /* c */ " $0DU\\]ZM8'!#0I\\\\UV_cT8%'B_\\B12AX\\C).QgP.!!*;E9'1YgG(  \"&*'\"3[fD'       3[gE'       1YhJ*  \"',*#-QhT1\"!)<K@)(Ba`F32\?W`I+#1K^_XW^cV:& $0EW]^[N9)!"
    /* c */ "$.\?SafaO6($!,HapvvsiUA0%3]vugZZdk_F,5bznO75G\\^J-5`q\\<&\"*470%5^fH/#      5^fH/#      5`q\\<&\"*470%5bznO75G\\^J-3]vugZZdk_F,,H`pvvsiUA0%$.\?SafaO6($!"
    /* c */ " #-AXdfbVC1%\".HcqpkmofM1(AcsjSDMer`;/QppT5'0I\\T75\\uiC'!$.85):cxc9#  \"##!;dxc:# !\"##!7_xjC'!%096)1VtqT5'1K^U8)DetjSDMfs`<\"/IcqpkmofM1 #-AXdfbVC1%"
    /* c */ " $2H[de^N7'!#3QjpkkpnY9%*Iks_FCZpmM,4\\vkF*':U\\H,9eyc9\"!'15.$;hza7!  !!  ;hza7! !#$#!:eyc:#!(7\?8)4\\wkG+';ZfS2+Ilt`GDZrqQ.#3RkqlkpmY9% %3H[de^M7'!"
    /* c */ "$-AU][XXZ[N3.G_iaTMLTb\\;:_obI4-,4IM5\?eiN3%! $.1(\?c];'!   !!!\?bX2!       \?bX2!       \?c^;'!      \?eiO5%  !$%\":^oeK5-,.43(.F_kcVONOND.#-AV^\\[ZXQA-"
    /* c */ "!'3AMOLLQUH.%7P\\SC;:CTS6-Lg_\?*##(:D37_mR/!  !(0)\?hmI)    \"$\"BjlF'       BjlF(       @inJ*       8`pU3#   !!!-LhdI3)&'**%$4NaaUGBCD<, %0CUYTRRM=*"
    /* c */ " \",@V_ZUW]V;\".GcrjUFI\\aD)CexrU7)*\?RB4Yu}kC'!!-=6\?g|}g;\"  $*(Dl}}f:\"   !!Cj|}f:\"     =d{}g<#     4Xu}lG*\"    )Dexu^D4/0.(\".GcssgZVTI3 \",@Vbc`^YI1"
    /* c */ " \"-CX`]YXXJ1 '@_phXNOUO5'9VpmP6,-6;.5Tmt`;% !%(%@gyqS0!  !!!CkzmL,      AhxlL,      >dvpS0!     5Slt`;%  \"$#'9WpmQ7//34, (A`pi[TSTL5 \"-DX`_]\\YI1"
    /* c */ "!'4HZ`\\YZ[N3(;TirhULRa]<3UpymP4+2IS;>f{y_:$ $4\?2Dl}tU0! !&+'Fn}qO-   !!!Fn}qO,      Dm}tT/!     @h|x_:$   !!6YrynQ7-,-,'*>WlsjZPNME2\"(6K[`^[YVI2"
    /* c */ "%2K\\`__baR7(5LencZZeskQ8JhthI44Fbl`ERrv_9##.CQP>RqrY5\" #*14-RqqX5\"  !$%$RqqX5\"  !!\"!RqrY5\" #),+'Rrv_9##.BMI8JhthI44Fbk_D4LencZZeskQ8%2K\\`__baR7("
    /* d */ "      !';M@(       'C^N+  !\"\"\"\"'B_O, !&18854IaO,#*7GOOML[gO,'>NIA\?ETimO,+L[C*&/E`jO,,O^A% $1NdO,,O^A% $1OdO,+L[C+'0E`jO,'=NLEEJVglO,\")6HTURMSWC)"
    /* d */ "     !&;YbL-  !\"\"\"(Ckx[1 \"(1435Knx[1\"+=NPKM^tx[1(\?W`RFL`vx[1/OcV<.4Opx[11U^D+#'Ckx[11UX8%!%Ajx[11U[>(!&Bkx[10SdR6(/Lox[1*E`eRCJ`vx[1#/EXYSS\\dbL-"
    /* d */ "\"&6R````aeV4+=JTYYYYbth;6[]\?1111Cig;;gd6    7eg;;gd6    2VX5;gd6    (89*;gd6    (99*;gd6    2VX5;gd6    7eg;6[]\?1111Cig;+=JTYYYYbth;\"&6R````aeV4"
    /* d */ "        -EB+    !!  2QN. !%,241+6RN.!'7HNKG@FYO.%7OXJ><ATcQ.*F[M2&&0KaQ.-NY=%  $:WO..OV8\"  !4SO.-NX;$  $:WO.+H[I.##/LcQ.&9SYI<:BWfQ.!);OTPMEDMD+"
    /* d */ "       '\?YO/    !!!*Ik`4  $+2414Nl`4 %4ITSML\\q`4#4PaZMJThu`4*Hc]A//@^s`41WgN.\"!-Nn`43\\fG*! )Ik_42YgK,! ,Mm`4,LeY<++<\\s`4$7UcYKHUhu`4 '9OZXSOT]O/"
    /* d */ "       $:SJ,    !! &CeX0 !%-4631GeX0 '8KRPJGUjX0#6T^NA\?H`oX0)HbT4&'5VmX0.ScE(  )HgX00VbA%  'DeX0.TcE'  )HgX0*JcS3%&5VmX0$8W_N@>G^lV0!(;NTRLEISG+"
    /* d */ "      \"0LaY:   !\"#%7[wlC  \")144@_wlC $0CRUQUhylC ,Jekc]bq{lC\"6^vlQIZq|lC,Gjxd\?2Ji{lC7Ytyb:*@dzlC4Tqyc=.DfzlC(@dwiKBWp|lC!1Toqdamx}lC '<T`a`cfgY:"
    /* d */ "     #5QbeT3     #9_x|f9 \"'+,.@bx|f9#-@KLJUl{}f9+E_f\\RZo|}f95\\rfJ9Hh{}f99ev[5&;c{}f99fuW0#9b{}f99fuX1$9b{}f98dv`=-\?e{}f91TnmYJUn|}f9%7P_]WZbffT3"
    /* d */ "      #8Xg\\A      $@k~qL!&.1115Ln~qL)<RWPMSdw~qL;ZqmUIUkz~qLHl|mF0;Xt~qLLq~k@&)Fm~qLLq~k@$$@k~qLLq~k@%&Cl~qLKo~kB*3Qq~qL@cyqSDRjz~qL-D]bYT[cgg\\A"
    /* d */ "       .LbY:       2[xlC !%*..)5\\xlC!):JSPDFbylC(>[kh[RWl{lC3WrsZ\?;Pm|lC=fzjD(&>d{lCBjzc;$\"6_zlC@hzf\?&#:bzlC7]wpQ63Jk|lC,GfsiWNYn|lC#/EZaZMHVcY:"
    /* d */ "      \"4TfY9   !!!#;f}kA \"(1662Bh}kA!,BW`^UWn}kA(Absoe_gv~kA3YusYBBYt~kA=g|kD((Dl~kA@k}h=##=h}kA=g|kC'&Bk~kA4ZvsX\?>Ws~kA)Cduqe_gu{i@\"-DZdaWRZbU7"
    /* d */ "      \"0MT9$  !$'');_fB%!%-9@BCQkhB%#1IXYUXgvkB%&@acNAH`ujB%)HgZ7(/HihB%*JeR.!$:_fB%*JdP, %:_fB%*JeS/\"*FhhB%(Gg]=-6UqjB%&\?biWKObukC&#2K[ZWUW_Y<%"
    /* d */ "  (A]ggggeQ0%0<N`ggjsyb50Q_P>88A]tb50Q]E*  *E]Q0%04,#  #,40%                        %04,#  #,40%0Q]E*  *E]Q00Q_P>88A]tb5%0<N`ggjsyb5  (A]ggggeQ0"
    /* d */ "       !2KD*     ! \"8YQ.  \"(/21-=ZQ. #0CNOLFN`Q.\".I\\WKGM^jR.&\?\\Z@.-:WiS.*KbL,!!(DaR.-QbE'  #;\\Q.+MaI*! &@_R.'B^V9('4RgS.#2O^UFCL_iQ- %5JVTQLLQC*"
    /* d */ "      %8Q`Q0   !\"!(@avb5 %.7:98Hevb5%7Pafc\\_oyb5.Qoxrgdny{b54_wnWBFbw{b55arY9'/Qozb55anN-!+Klyb55arX8&0Sqzb54`wmT\?Gex{b5/Qowpdenxzb5%7PaebZV\\bQ0"
    /* d */ "       +H]P/       /Ur_4 !$+12,4Wr_4 &6KXYNK`t_4#4Tlmb[`ow_4)Hks]B>Toy_40XukF)&<av_43^wf\?%!3Zt_41ZvjD($:`v_4+LorX<9Qnx`4$9[qn`Yapx`4!)>Ua`UMU_P/"
    /* d */ "      #7WeQ0      $>i|d6 !%-220Cj|d7!'9OZYPVo|d7%9Ynof`hw}d7-Opu`HG]u}d73^zoJ-,Hn|d76c|lB%$@j|d74_znG))Fm|d7.SstZ@@Zt}d7&>`spe_gtzc6!+@WbaVQY`P0"
    /* d */ "    !,EZV='      (AciI*     !#6[iK*  #*242\?^jK* $1DNJFOfkK* -IWM=<MhlK* 6XW9'(>bkK* 8ZR/!\"6\\jK* 8YP. \"5\\jK* 6XU5$&;_kL+ .KXM\?=KfoY:&$3HSRMMW_YD,"
    /* d */ "     (<RWA(      %5RbL+   \"$%'.F]K+  #,9@BDUcL+  '>X^YYfjL+ \"/NdZGG[fL+ +C_cF,-H_L+ 5Zqe\?%&@\\K+ 4Xpe@&'B\\K+ )@]bG/3NdP0\"\".Md[MQepaC+ '>V\\YZ`c]J/"
    /* d */ "    !.H[_N/      (=Zm]4  $+0216Oi\\4 $3ITSJFWk\\4 .MedTEE]p^4 9amU9,6Yq^4 =efD)!.Rn]4 =c`>& ,Nj\\4 =ddA( -Pl]4 ;enO1$1Wq_5!2VmcM<A`vhC)&:T^XMIUb_J/"
    /* d */ "     )ASG,       %9TO0   \"'.1/5KM0  \",=GGCEUO0  +EWL=<L]R0  8[^\?))<UP0  =^S2\"!/KM0  =[L,! ,IM0  =]P/\" .JM0  :\\Z9%%8SP1! /L[N=<J^]E4($2GRQJDNXSE/"
    /* d */ "     \"-E\\U4\"     !)Dif;\"   !\"\"&>fe;\" !&.333Ghe;\"!)<JG\?>Olf;\"&>ZX@03Kmg;\"/ShQ/!&Bjg;\"4]hF( $>gf;\"5^gE( $>ff;\"0UhQ0\"&Cjg;\"'@]]G78NmjB%!+@POHDJZZA("
    /* d */ "     \".CK:&      !(;K@)     !!!-A>)   #*/0-5E>)  &3\?@<<FQB) \"3KK9/3HVD) )GYD)!%9LA) 1V\\;# !.B>) 2X^:#  -A>) ,N]A' #4H@) %;SN;12BTK2#!)<JH@:<JK:'"
    /* d */ "     %2HSA(      \"+D]K+   \"&)(&:XK+  %0<@<7E\\K+ #3JRH@ARbL+ +H\\L4,3NbL+ 2V]<$ %A]L+ 5[[5! \";YK+ 4Z[7\" #<ZK+ /R^A'!(D_L+ '@XR\?59OdU6%\",@NMF@ESR>*"
    /* d */ "     &8OZG+      #1OgT.   !$''+GdT.  #.:>;<QgT. #2ISJAF\\kT. +H_R8.8VjT. 3ZdC'!*JfT. 7ad>$ 'FdT. 7`e>$ (GeT. 1VeH*\"-NhT/ (B[XB7>Xk[9%\",AQOHFMXT\?)"
    /* d */ "     (\?Vb]E*     &>cxtT.     \"5\\xvV/ #*267EcyvV/#0FY]\\et|vV/,GdnbWdw}vV/5ZriL8Ij{vV/:`tb>)7^yvV/:`tc@*7^yvV/5[tmO9Ij{vW0.NmtdXdv}wZ3&9Sa_\\afgbN2"
    /* d */ "    $5OafZ<%    \".Kk|mE'!$,246Gh{mE')9MVRO[p|mE'<ZlfNG\\t}mE'Jmw`:0Kn}mE'Mqx[4'\?g|mE'MqwZ3&=f{mE'Mqx\\5'>g|mE'Koy`9,Hm}mF'\?_qhME[t~rQ1+=S\\WRVafbR8"
    /* d */ "    \"/H_bL-     !+InwZ2   \"##)CkwZ2  %09;>PowZ2 &8P[UO\\swZ2 2TmgK>PpwZ2 <fv]7)CkwZ2 @jtU0%AjwZ2 @jsT/%AjwZ2 <et[6*Ckw[3!2TmhOASpydA)&7P\\WPU`e]I0"
    /* d */ "     )\?WcU4!     %9\\vf:\"  \"$&%2Vtf:\"!&2<=7>\\vf:\"';U]O@Ieyf:\"5XqfC0Aezf:\"Cjy`5\"5]wf:\"Jpy]3 0Wuf:\"Joz^3 0Wuf:\"@gxb8$7_xf:\"1QlhJ7FgzjD*$5LYQEFVc]G1"
    /* d */ "    !%9Yg\\A'     %\?j~qL*   !\"%\?j~qL*!%+4:<Oo~qL*$3EQUVau~qL*)E[WGEUq~qL*-OcN/)Ak~qL*/ReK*#=i~qL*/QeK*#=i~qL*-NcN0*Bk~qL*)CZWJGWr~qN,$2CPUV[cg]D*"
    /* d */ "    !-H^eX8#    !'Af{j\?$  #'))9`zj\?$!)7DHBJfzj\?$(A]g\\OVm|j\?$6\\vmL8Hk|j\?$Bk{d9$8c{j\?$Ho{`5!6`zj\?$Fn{a6\"6a{j\?$>fzh@+\?g|kA&0QmoYFPjxlK.$4L\\ZPMU\\ZJ3"
    /* d */ "     !4SN.       \";d]3    $,0/Cg]3  \"%1DMHUl]3  '8FMNJVl]3  ,HTC42Fg]3  +GO8%#<d]3  )\?E1\"\";d]3  *CI3#\";d]3  -OZ@+)Afa:&\"/ViUDCSmmS;(,J[ULLS_bWB*"
    /* d */ "     )\?VT7#      %7W_>#   \"%'(/L\\>#  #-;A\?@U^># #1FRNIK^a># *GZM92:X`\?# 0U^=$!+M]\?# 2X\\6! )I[># 1W\\7! )J[># .R^A($/Q_@%!(AWRB;C\\fM2%\",\?OPKJQXO;("
    /* d */ "  (A]gg]A(  %0<N`gg`N<0%0Q_P>88>P_Q05bqQ-  *E]Q05bqQ-  #,40%5bqQ-       5bqQ-       5bqQ-  #,40%5bqQ-  *E]Q00Q_P>88>P_Q0%0<N`gg`N<0%  (A]gg]A(  "
    /* d */ "      !(\?SD*   !!\"\"*IdQ-  $,4755MdQ-!&5JUTPO\\iQ-#5QaYKIVjnQ-(Eb[>-.AamQ-+NdL,!!.QhQ-,PbG(  *KeQ-,NcK+!\"/QhQ-(FbX;+-AamQ-$7TbXKIVjnP-!(:OXWSOSVC)"
    /* d */ "      \"5UaL-      #<gw[2 !%-33/Ahx\\2!);Q\\ZPUnx\\2%;[omc]fvx\\2,NpsZBC\\ux\\21YvjC(*Gmx\\22[wf;#$\?ix\\21YviA&(Dlx\\2-PrrV=>Xtx\\2&\?`snb]fuvZ2!+AXb`UPZ^J-"
    /* d */ "      !(\?QA'  !#%&%,IbL*  &3=@;7McL*\"+:HOPLJZfL*'\?VN<7<KbiL**LaI)!'9XfL*+N`E' !+KbL*,N`D'  (HbL*,OaE' \"-McL**K`K.'+<YgL*&=STHCCK_hL*\"+;LSRLELSA("
    /* d */ "      !1QbO/    !!!6ax_4 !'/550=cx_4!*\?T\\XNQjx_4'\?`neUQ^ry_4.TsnM45Nny_43^xf;##;ex_44`xc7! 6ax_43]xe;\"#:ex_4/TtmK34Mny_4'AbpeUQ\\ow^3\",BX_ZOJU]M."
    /* d */ "      !3TS1  !$%%$\"9fd6  '3;<6+<gd6  .HURH6Bid6  1RZH<4Djd6  /LO5''>gd6  *\?\?+ !9fd6  (88( !9fd6  *>>* !9fd6  /NQ6&$;fd6  5_iR\?2Aid6  1SbZM;\?XS1 "
    /* d */ "      !,GS<%      !0TcE'  !$'))7XeE'  %4CEEMehE' !,I^XNUhiE' #4V`H6>\\fE'\",D\\U6#0TcE'$6R^L0#0TcE'#3N]O1#0TcE'\"(>ZY;'3VdE' \"2TdRAIbgE'  *CYYSV^X<%"
    /* d */ "!$+:P[[P:+$!#1FOOOOOOF1#%\?a\\;,,6LN6$%\?`Y2  %02)!#1E@*       !$)(#       !$)(#       #1E@*       %\?`Y2  %02)!%\?a\\;,,6LN6$#1FOOOOOOF1#!$+:P[[P:+$!"
    /* d */ "       \"6I9$       $>VA%  !$*-+(\?WA% !(6BF\?6FYA%!);KKD>=Q^A%\"5PP9,+5R_A%$>ZK+ !)G[A%%@ZH)  %@WA%$>YG) !'CYA%#9TM1$$0N^A%!.FQG=8<T_A% $1CNNF;CM9$"
    /* d */ "       '\?N:$       *J\\B&  !$)+(.K]B& \"*9GJDCXaC&\",C[bZT[lgC&%;_lYA>TmiC&&CgdA(&:\\eC&&Cf\\6\" -O_C&&Cg_:$\"1SaC&%@ehK10EdfC&#5UicPL[lgC&!'7O\\YQOUS:$"
    /* d */ "       '\?L7#       *J[\?$  #*1414M[\?$ $1DOMIIY^\?$!-IZOBANed\?$\"8ZY:(*=_d\?$$>^R. !/R_\?$$\?^O,  +L\\\?$$>^Q- !.Q_\?$\"9\\X7&';^d\?$!/N]PA@Ndb\?$ %5JTRMHMM6#"
    /* d */ "      '<V^I,      )FhsW0  \"%()2LjsW0 !+=HIN_rtX0 #9[ib]hwvX0!'CgjSHZtwX0%5Ri\\;1LpwX0*FdnU1+IovX0)B`mV3,JovX0$1Ni`C8QrwX0!&Aeo`VbvvX0 #4Qa`[]b`I,"
    /* d */ "      $:WQ0       %Bjb5   #*0/.Ejb5  $4IVTKSmb5 \"1Qij`]ftb5 (DiqXAIcub5 -QsmF)-Mnb5 .TulB%%Bjb5 .StlC'*Imb5 )InqR9A^tb5 #6Yoj]\\hud9\" &:Ta]QO\\W8$"
    /* d */ "      !-IXG+  !\"##$3VkT.  $-575\?]mT. \".FWVOThpT.!*B`hXMXmrT.$7Yl]>3EepT.)FhmN-#4YmT.,NolI*!0UkT.*HjlM-#5ZmT.%9ZkY;1EepT.!+GejYO[psT. #2M^]VV^^G+"
    /* d */ "      #7U[@'      %\?gnK*  %-331DhoK* &8OZVMUnoK*#5VkgYTbupK*'DioS:<WspK**KnhA&)FlpK**Lne<#%@ioK**Knh@%'EkoK*'EkoP69VspK*$8ZohXTasnJ*!(=U`ZOMXW\?'"
    /* d */ "     $/FVH+      \"*EcU/    !\"#&>`U/  !'/334GcU/ !*>JE==OfU/ %=WR:-/FcU/ ,OaF( #=`U/ 1Yc>$ #=`U/ 2Zc\?$ #=`U/ -QdI*!$>aU/ &\?[XB54GbX5\"!+@NNHAESN7%"
    /* d */ "     &=XeV6\"     $;czi=#   !#$6^yi># \"*4:9Edyi>#\"/FXVKQj{i>#)FfkQ9Bdzi>#2Zug>%4^yi>#9dxa8\"3]yi>#9cxa8\"3]yi>#3[ug@'6_zi>#*GglV\?EcxlF(#0GXXNLU_\\E,"
    /* e */ " %<ZggggZ<% +8J^gghkbK6*BZT@88<DMVT>NmbD88<DQdgJNpukgghkovnMNpukgggggg]BNmbD8888884+Nk[4#!  !#$\"Nl^<)#  \"(+&B[YKA;889;9.+8Lbjhggd\\O9 %<ZggggcZL7"
    /* e */ "$1L_a`_S>.%!4KdmbZ[ZSC0$IciZA47H]X\?+Ri[@+\"%:Y_K4ShV\?656D[eY@Sni^\\\\]akpgJSni^\\\\\\\\^^XBShV\?6445885,Ri[@+\"!(24,%IciZA22;GE5(3JdmbYXYVH2%$1L_a`_ZM:)!"
    /* e */ " \",=QZ[UG6'! *\?MOOOPRH1\"+<LG6-,4GO@-CVM<1,,1\?QU\?Nh_QOOOPUbeJNjf\\[[[[\\`ZBNdQ<8888885,NaF*\"    !\"\"F\\Q9'! \"&)'#4IWM8-,/9:.#&4HSROOPQG2$\"&1CT[[XPA/#"
    /* e */ "'7OXUUXYO>) :TgbQKQZ`Q1 NfbJ3,1B]_>'TfO9/,.=\\iS7Ti[OOOOVitfGTlc[[[[]ad\\DTeM;9888887.TcG-$    \"&%SiY=(  #*0.(KfhQ5++2BE4&7QgdTLLPTJ1#&6O[YWXVM<)!"
    /* e */ " #.BU\\[XO@,# ,DRSQORZU>+-D^V;/,4JYP;GchO.! %2I]MTkZ>(  !$;_TThVC:8889JcTTmf^\\[[[[adNTk_SPOOOOOJ:GYO>0,,,,2:4-\?OG3,,,,7IA ,COOOOOOOJ: #.AT[[[[O6'"
    /* e */ "),:Va\\\\aV9&!CO[lgUUglU8&^robI33IbeI*g~lF,##,FaO,g~g8    8[O,g~lI8888Id[:g~ud[[[[aigOg~r[OOOOOOOCg~i@,,,,2:8,^ra=,,,,8H='COOOOOOOOI8&),8O[[[[O6&!"
    /* e */ "!&8R]YY[P7&!'9Tg_NLZaR7%8Sf\\C/-=VbM2LkjH,\"\"*FeaCUunJ3003IjoQVvs_QOOQ[lnRVtp]QOOORUR@UriG3000230)LjhF+\" #*2.%7SeY\?.*/=H\?/'9Sc[MINUTC/!&8Q\\YWXUG4&"
    /* e */ "#+8K^fgcT=+\")BZhnpppk[B*3UkdSJKP]gY9FdgP8//5HbeIXqiTFBCEQfmT_ywokkkkoutZ_yvnjiiiiifPYrhRC@@@@DF9HdgO7.-.1=B45TidSJIJNWT<)\?VdloppohS7\")4F\\fggbR;)"
    /* e */ " &3HZdgcUA/$%8UhliikleM10QkgQ@<EZleEAcjQ5(&+\?^mTOnkTC>>\?J`oXVtvnihhilrsWWssieddddd^IQmfL;766664.AciP3%\"\"#'-+0QliR@;;=FNB%8Thkihhhe]E &3FYdggcWB0"
    /* e */ "!'6K[ab^P;)!':Udd__cfY>(3SfZC65@WfU4BdfJ4-,3HccBLmlYONNOXjlMQprgbbbbdidJQnfQGGGGGGC5Mj^;*(((*,+&BdeF,\"!%.74(2RiaJ95;ISI1&9Ugha^ad]H/!'5JZab`VE2%"
    /* e */ " %2EU\\\\XL:*!%6P_]VSX^X>(0Oe\\A1/7NbU5;_cD*! $7XaDDe`C5333=XgMKkk]WWWWZegLKkj[VUUUVWQ=Ed]@311122/(;]_A(!  \"&($.McX>0-.3>=-$6Q_ZSQQUXL1 &5GTZ[[XN=*"
    /* e */ " %4IY__^T>*!$7Sec[X_f^B)/Ph]C419Rh[8=chF)! $8\\gGIlhH7555@\\kPQqqaYYYY\\giORqn\\TSSSSTP>KleC1////0.)>cgE)!  \"')%/Ph^D5017AC2$6Sdc\\WX\\_S7 %3GW^_^[SA,"
    /* e */ " 2UggggcZH. .Ekxlgghk^A.H_tlI88Hhp^HZqzlI88IlzqZcz}xlgglx}zcg}ztkggggggUgzq_E8888882cuoZ4       Zouc7       H_tlI888874..EkxlggggcZH 2UggggggcZH"
    /* e */ " !':R\\\\\\YH0# (9Tklfjn`E0#5Vor]KUko`F2Ll|uZBMiwpTMhx~yk]br{v[Zu|}wlddhjgQVpzzkRB\?@@>4GbuzhE+%'(&#1Jk{pP0%),'\"#5VotdI=\?@9. (9Tmqg`_^UA !':S]\\[[YR@"
    /* e */ "*;Q]^_a]G/$ AXhf[XdodI1$\\spV92GgrdE+g~sP,#6WonU7g~uY=6AVkqcHg~zm_[_hqupXg~zm_[[\\^^]Mg~uY=357:;80g~sP-\"&1>B4$\\spX=39HXV=&AXhh_Z\\b_M4$*;Q^```]N8(!"
    /* e */ " #/H]a`^Q=,##.GdpgdlhT;*'>asiNFXifQ9,Ilva=0A\\mgN:XqubF9C[pu^Qmxypc\\_itw`Qmxxnb\\[\\^]M:Xpr]C548;:3,Iks\\7#$2@A4'>asgG37L^W@#.GdocY\\hkS7 #/H\\`^_aX=("
    /* e */ ")2BY`[[`U9'#\?PanfUVhlV=-XorgK47TnnY>e|sZ\?04NkwoSg~vcUPS`qzy`g~xj_\\\\_cffSg~sYC:889::3g~rT6%  $*)$e|wa@(  )78,XpumP5,,6EC3@TepfUOONH=.*6H[`[ZZQ=-%"
    /* e */ "$0F]fggfZB-$0IdvyvvxsaF0DbvteYXbqtbDUt|r[JIWn{sU\\y~yohhmw}y\\\\y}{wvvvvvrX\\y{m]WWWWWTC\\yydE3138=\?6Vt{mO838BOSEFewxk]Y]bhfO3KevzwwwsfU@%1G]fggf^K7+"
    /* e */ "\"'8QaffaP7'!(<WluvvvmV9'9XmlaYYdplQ3LmvgRFHWmvdBUu{qfabju{pMVv|xtssuvwoPVvyj]YYYYYTAUuv^B4247:8.LmwiM826\?D\?/9Xpuj\\X\\a`O5(<WmwwvvqaF.\"'7O`ffdZF1$"
    /* e */ "!(5GYbc_R>,\"(=YlronqqbF+4XtweOK[qwb>Cj|pL/+=_wtSQs~nL62>Zu{_\\y~vg\\[_ky|b\\y~yqmlmoqpYRs}r]QOOOPPCEk|pQ:446=C;6ZuwePHGKU\\J(>ZmrpmlljbH!(6HXacb^SC1"
    /* e */ "\"):O_efaUA.#)A^pwtsuseI-8\\vwhVR`sxdAKo|oR:6HgztSXw}pXHGRizy\\]y}xoiiltyw\\]z}ug___``]KYw|jJ7444671Lo|mM3+*-4:2:^wxiWLLQ[\\F+DasxtpprreE#,>S`efed\\J2"
    /* e */ "\",>R_cc^P;*\",Eaqtqrtp^A)\?bwtcSScuu[6Ss{iH34JkzkF^z{hN@APk{uVa{|vmiinw|z_b{|ulhhhiigR^zzgL\?>>\?BD9StzhI3.06AC4@bwueTMOXb[=,E`purppplX8\"+=P]ccb\\O<*"
    /* e */ "  (A]gg`N<0%%0<N`ggbVJ;)0Q_P>88<HRF,5bqQ-  *E]Q05bqQ-  ,Mj\\35bqQ-  *E]Q05bqQ-  #,40%5bqQ-       5bqQ-       3\\mY@4,*050%0Qegg[D>P`Q0+AQZd[D>P`Q0"
    /* e */ "\"&4M[^^ZL3%\"+=KW\\Z[_XG8)6[bL>57EQ\\S3;gh@*#%/Eeb9;gkH6558Ijf:;hue\\\\\\\\dre:;hud\\\\\\\\]_Q2;gjG5444683(;ge9#!  %11&6[^C52116\?<*+=KV[ZYYRD7)\"&6R````T<,$"
    /* e */ "$/FY]\\\\]XE/$0Kdm`RR^jaH/=`m\\B00B\\j];AdbG5-.9Ogd@AfgUOOPS\\lgAAgna]]]^`dY:Ad_F=<<<<<7*AaT3%$$$$$#!@b^A,#!!\"$$\";]k^C0,,-/.&/IdoaROOMF9*$/H\\_\\[[VI8)"
    /* e */ " !&3IXZTG4%  %7IOOQXYB( (7IM>/0@QK8(9SP9)\"\"):PS9A`Q-    -Q`AA`Q-    *EP9A`Q-    #,0(A`Q-        AbW5%!  \"&($=]_I7-()-56*0I[_XK\?AHC6($0EX]TGIO\?+\""
    /* e */ " #*6GUTE4(\" #/DSVY[[T@) .G`^H<@PaT3!>^fM1&(6U^D*Gg`B2//8Sj^<HigSKKKO^neBHigRKKKLOSL6HfZ;//////,&Gf[8$  !%%\" @bfL2(&*56)!1LccRFCFNJ2\"$1I[[VUTRF/\""
    /* e */ " $1EY``]Q;)!\"1Mad^[`eW:&*Ea`I74\?XeQ14UeN/#\"*Ed_<=`hQ<77;LghFFisg^\\\\]dngFHjobYWWWXXN8AbcH511122.&6XdL/# !$))#,JebI601:C<+%6Sec[UV\\\\I.!'6JX]]][Q<("
    /* e */ " %2FV[\\ZP;(!$5Qa^VT[bY=',LcX\?1/7OcT29^bB)$$&:^b>DhgK>>>>IdhEIlo_YYYY\\e`BIjfOFFFFFF@1Df^:)'''((&#9^cB(!  !#%\",Kd[B3..3;9)#3Oa_WRRVYJ/ $1DTZZYVO=)"
    /* e */ " &2D[ggggU2  ,D[rxllxlI2 4[rzlIIlxlU2Il~~lIIl~~gUlx~~xllx~~gg~~~~~~~~~~gg~~~~~~~~~~gUlx~~xlgglxg2Il~~lI88Ilg 4[rzlI88Ilg ,D[rxlgglxg &2D[ggggggU"
    /* e */ "#)1>R_[I4'\" .@Q^ltpdS=*!\?]nnhddikZ<'NnvgOCGZomS7TsvdJ=BXqveGTtzqd]`kwzoPTu}wkeefhhaITu|nSDABDDA4Tu|jD,(,472(JixpS<6<HI8(4Mivma]ag[=&$2NadbabaQ5#"
    /* e */ "!%4Ocggg`I0$#2Ok{~~~xdG0%\?exulinvtaD-Ko{jRIWmztVB_u{nZS_q|z^Ws|~zutv{~z^Ws|~zusrrrnVB_u{nZPOOOM\?-Ko{jRECCCB7%\?exulhggf`K#2Ok{~~~~xjQ!%4Ocgggg`P>"
    /* e */ "'2DWaddaVB-#:Pdrwqqwq\\@-NlvreWZkvoY>UuyfL=D[qxnNUuzjSIObs|uUUu}wokmu{~uUUu}ytrrsttlPUuzm\\TSSSTO=UuygN=:=AC@4NmytdRMU\\`X@:Vr}ynlrxvfG':WffdcefaQ:"
    /* e */ " !'-9KK9-'! !);O]jj]O;(!';XnxzzwnX;'-OnvlgglvnO-9]xpUGGUpw]9Pn{taWWatzjKb{}|xvvx|zjKYt|xlggggbP5=axpUGGGGD7'.SrsaWWWWR@))CcvxvvvvoR.#.E]gggggaI,"
    /* e */ "#,AXdffbU@,#+Dau{yxxp^C+8^vxm`]htr\\9Bk}t[FCVq|kEIo~vdWUbu~pJLq~|xuux|~qLKp~{snmmmnbDGn~t]JFFGJF3\?h|t\\E=>AGD35XsyrhcdfgZ<*@\\owyzyuiS6#+<OZ_c`WG5'"
    /* e */ "   2UggggU2  &2C[gglxlI2 2U[C88IlxlU2IllI88Il~~gUlxxlgglx~~gg~~xlggggggUg~~lI8888882Ulxg8  &28822Ilg8  2UggU 2U[C88IlxlU &2C[gglxlI2   2UggggU2 "
    /* e */ "!'7JRQQQI8(!'<V]N\?>KZW=&4WhR4%$1NeU3Ehd\?&  %<`eDUo`\?.--.=]lQ^teOFEEFM_hR^scMEEEEGKM@Tm[;----.24.Ee_;$   &8@04VeO2%\"%4NP5&<U\\N\?;\?JSF,!'7IRQPOH<-#"
    /* e */ "\"*=PWUUYT@,\"+B[`QDDRb^D+=^iR4''3Qi^=One@&!!&\?dmMWseD3223CdqTYtmXNMMNUeiPYtkTJIIIJML=Vqc@.,,,.14.Mle@&  !(8A6;\\hR5'%+<RR:*AZaSEBIWYF.\"*=PXUTVTC.#"
    /* e */ "!'7JQRRRJ9(!&;U\\MAAKZV;&3TdO2&%0NdT2Bec\?&\"\"&\?dc>MmhJ;::;KhjHQqn[RQQRWa^DQpgJ=<<<<=:/Mma9$###$(+&Cfc=$  !(8=/3UdM1&$);PK1&;VZLA\?ESU@(!'9JQRRQN>+\""
    /* e */ " %<ZggggZ<% +:QlsklwqS9+B^ij]CGixp_BNqwn]CGi|~rNNr|ysklw}~rNNr|yskgggg]BNqwn]C88884+NqwnV1  #+.(Nr|w^4  *@J:B_pxiG88>MQ<+:Sqwlgg`QA1 %<Zgggg]G3)"
    /* e */ "'5JY^]^]UD/$:RflfZ[gj]B.NltfN:<SilX=Tuw_A25IdtiJTuyiVOR[mxqQTuzn`[\\^be_FTuw^B888887/TutS.    #'&Stv\\:'!\"'/4/LjtlW<.0;DB58Pfqm\\QQWS\?.'4JZ_^[ZWI1$"
    /* e */ "!&9Xgd_ae_I0&8Ur~ragxxgI*Ikxr[EUt}x_3UtwaE<Ut~~gIgxxgUUgx~~gPlzzl_\\aeggU:[uwaH:889=9,OrxgI,  &8=,Or}x_5 &9UV*Ik{~i@,:Yl\\&8Ur~r[O[lgI!&9Xgd^[^\\I0"
    /* e */ "!'5HROORH4&!)>Xg_JJ_fT8%:]tnM00NmpT3Qr|h\?%%\?i{kGa{}iD./Di}vWg~}pUFERgrpYg~}pUFDGLPRFa{}lH0,,.7@8Qr}nH)  (\?N<;avsV3&&3MR8+C\\kcL\?=BG<)\")8KTOKHA4'!"
    /* e */ "!'6KYZZYN9(!'<Ylj[Xgl[>(7Xsv^=9VrtZ9Im|sR/*Hm{pOXw~uY\?<Qo}z]_z~yiZX`lrqZ_z~wdRMNPPPBXw~tU6-,.5=7Im|uV2\"!'>QD7YsxgH3/<U_E'<YnreUPUXL3!'7L\\^YVM=.%"
    /* e */ "\"+\?RZYY[S>*!,FboeSSfo`A)\?cxsT55Tru\\:Rs~nG('Fm|oM]y~oN65Km}wZa{~t`RQ[ltqYa{~t_PNORTSD]y~oM4../5<5St~qL+  &9I=@cxv\\;++8NS<,FbqlYKIQTD-\",@S\\[VSOB0$"
    /* e */ "   \"5WggZ<%  \")4F\\gg^J8+ %<YXB88@TZB+:Sob5  1YkNB_pxb5  1YkNNr~|b5  -KXBNr~|b5  $.3+B_pxb5  $.3++:Sob5  -KXB 'EliG88DbmN 'EmwlggkupN %<Zgggggg]B"
    /* e */ "UgU2    2UgUg~g8    8g~gg~g8    8g~gg~g8    8g~gg~g8    8g~gg~g8    2UgUg~g8    &282g~g8        g~g8        g~g8        g~g8        UgU2        "
    /* e */ "BXK-  0RX<% NkY1  0R[E2'NkY1  %1;FG7NmbD8888@TZBNpukggggjpjJNpukgggggg]BNmbD8888884+NkY1    #)-'NkY1    )=E7BZT\?0%%1;FG7+8J\\Q00R[E2' %<XQ00RX<% "
    /* e */ " 2UggU22UU2  8gxlU28glI2 8glI2&8gxlU2IllI88Il~~gUlxxlgglx~~gUlxxlggggggU2IllI8888882 8gg8    &22 8gg8    2UU 8glI8888C[U 8gxlgggg[C2 2UggggggU2 "
    /* e */ "$0IN5\"#7RJ, 4DQK2\"#>cY1 IZI2%!#>d^:'RcE'  #>gmU;RgR:447Llr^BRnj_\\\\^fpcE0Rnj_\\\\]][H.\"RgR:44443,$ RcE'        IZI511110*# 3DQXYYYYUB* $0I\\````[F+ "
    /* e */ "$),4IL8,*&! 0FOOOOOOI7% =_gU>;QdfT:(Ac\\=)'6Snr[9A`Q-  &Dm~kAAc\\A88<Sq~kAAgm_[[\\dnrb=AfgUOOOOOOF0AbV7,,-5\?C<,=ZP5,,0BZ`P40FOOOORaofK0$/BT[[\\_\\H0$"
    /* e */ "$0IN5\"#7RJ, 4DQK2\"#>cY1 IZI2%!#>d^:'RcE'  #>gmU;RcE'  #8YfZBRcE'  !*8>;0RcE'   !###\"RcE'        RcE'        IZI2%!!%,*# 3DQK3\"\"3IB* $0IN5\"\"5MF+ "
    /* e */ " $2EOPOOI8(!#4O[N\?=IXS:'+JcV6%$0L`Q17]fE)!!%=``=BhiK9777FeiFImp]SRRRXd`BImmTGFFFGHB2Che@+)))+//(8]dC'   '8=.,KcU5%#'9OK2$5PZM\?;BQUA* %3EOPNOM>,\""
    /* e */ "!(8L\\dd^N:)!&=[otssto]\?(3WtvfURastZ5Dj{lN97HgykEQs{mVJISjzsQXw}wpllouztVWv|thbbbbb^IQszgI9778;;1DkzkK3-/5==/4XtwiWORZbY:'<ZnutrqqmZ8!'7JZcec[O=+"
    /* e */ "\"):NWWWSE3%!)<RWOHIQXL3#9SZF1)+8R\\E+H^P3$ !)B\\S6M`L60002D^]\?Md\\POOOPWd`DMd\\POOOOQSL9M`L6000011.'H_O2#  !'-)#:UZD/((,7@6'*>RULFFJPJ7'\"*;NVVVWP>+\""
    /* e */ "!(9MXZZXN:)!'>YbZPPYbZ>'4XhT9--8ShW3Bgd\?'##'>ce@KlfJ====IekJPpo`ZZZZ]fcGOnhRHHHHHHD5Kk_:)(((*,+&@fd\?&  !+87)2ViW;.,3FXM/&<Yc[QOV_]E*!(8LX[ZYP\?-#"
    /* e */ " !%6R``a`N2$ (8Ofi^cqhL4\"1QgeS=EfsgH':^n[@+4VnoP3JgoZD9@VjmPCatwla]_hqmNCatwla\\[]^WA1IgoZD858;8.%7]m[A,)3;:/!0PgfWA>KQJ8 '8Ofmcaf]I4 !%6Rbbb_Q;+"
    /* e */ "#,<O`ff_K3$ -HamnklpiR5$\?dukSCDWllN-Sst[<./Aata8^yu^LFGPfxkC_zzpjiikrwnM_zxj`^^^^^YE^yqT<558=\?;0SssV6''4FL\?+\?dulSCCTghN.-Hcopllol\\\?(#->Sbff`N8)\""
    /* e */ "!'8M\\bb_Q:(!'=[lkb`hk\\>(4XsoS;7IfpY5DjyfC-+9YskFPrzkULKPbvsQVu|rgbbcgmhMUuziSJIIIIF8Orx_;*)*/31*CiygB(#+=JB04Xtt]D=I`hT4'=[nqjfkmaE+!'8M]dd`S>,\""
    /* e */ "!'7L\\cd_P:(!'=Zmoihmn]>'5YsqXB\?QkrY4EkyfC-+;[tjCPrziPEEK`vqNUu|tjffgntoPTu{o`YYYYYTAOrxaA213686-Dkxe@($,;E>-5Xsr\\E>J^fT5'=ZnpkhlnbG-!'8M]dd`T@-\""
    /* e */ "  %/\?U``R6&\"  -ERWYYTJ=+!#4SV=11\?][6#(3C@+  7eg;*:@\?<744Fjg;3Sa^\\\\\\\\dre:3Sa^\\\\\\\\]_Q2*:@\?<7447;7)#(3C@+  *@A,!#6X[>11>XV4 !4Vc\\YYZ[N1 !,BR[``XI9)"
    /* e */ "!$*=U``U=*$!%3BMUYYUMB3%*E[R;11;T]F**DYK-  /RcK+)ATN<44\?XaI++Hcg`\\\\ajhK++Hcg`\\\\]^WA))ATN<44698/$*DYK-  &4;1%*E[R;116DH9'%3BMUYYTG;.$!#*=U``U<)\"!"
    /* e */ " !&4M]][Q>*\" &7L[]X]dT:(\"/M_T@7FabK1(=\\gM4.@\\gV73Pko\\KJUfn^<=_uuh]\\_egX;9WooWEAABB<.+@_eF*%&''%#\"1ScH+$*690& +J^T@6C[\\H/ %7K[]YbocE, !&4M]^`]I/#"
    /* e */ "\"'5KY[VL<)  )=LOOPV^P/  -LV\?.-;SS\?/$,HR=.,2\?O[L--L]WPOOQ^nZ1.Oda\\[[[__L-,HTE988886/$-LS7#       0W`=$ '24.(\"/S^C.-<WYD2&)=LOOP\\pgE/%\"'5KY[^aQ3$!"
    /* e */ "$/DZ^XTM=,\" ,Hai[KIQP:'!3ZhU<,.DSE/$5]^<'!$6IM\?*5]^>0029HYQ05_jXOOPQYdW25_jXOOOOQRE,5]^>00000/+$5]]:&!!'+*%\"3ZeQ9++:F\?0%,H^eYKJRTD1%$/CY]XUPD3'\""
    /* e */ " ':R`dcZF3% &<ZfdaaccR3#3VhT<56AZbG);djM855;PgX3=huhaaaahtd:=hvjdddddfV6=gjJ9888882'=gh>$   $($ 8`lM.\"!&8@0\",KheJ96AY[9\"#4TihbaceV4\" %5K\\ccZH6' "
    /* e */ " $2FRWWQC0# \"2M[SKJQWJ/\")G^P6**4NZB'1XbB*''*B_Q.5`kSEEEFRi\\48drc[[[[_fW38ckPCCCCCC:)4^b<'&&&&'%!/TaB&  \"+1*\"'B^U9+*2GN8$\"/K\\UKJQZQ4# #1DRWWTI7& "
    /* e */ " %4HVZYWK7& #3Qa\\QOW_R6#)GbY>.,8SaH*1VcE)\"\"'BbV18agK:99:Lh_6;fp_WVVW^hZ6:emVJJJJJKA,7`dB,***+,*#1WeH*! #,5/$)Gd]@.,5JTA(#4Rc\\PNV`X;& %5JWYYXO;)!"
    /* e */ "$/DZ^ZYSC2'\",Idn_QV`\\K6&3]woM4<VjdK-5awfC)-Mnv\\35`o\\D47Rr|b55`qdWQS`pt\\35`qdWQPRUUF,5`o\\D416;=5'5awhH0-:IJ<)3]ws]IHV`V@),IdsofekfN5%$/D[ca`_R:(\""
    /* e */ "!':R`ecXD/# &;ZoqkkndH,!2Tpr[EIaq^9$>exjJ26SpjH+BkzlWJL_ssX5Cl|vmiiout`<Cl{oa[Z[[ZN5BkwbD424550'>ewfC*&0;8+\"3Uqr\\EAP_V8$';ZprkinmW7$!':SaeeaR<*\""
    /* e */ "  (5EWaeW8&\"  /JXYbupT=+$+@bbA@`pn[6.G^sf7+@Xph;8aw{kF7<Mmh;;h~~ue\\\\dre:;h~~ue\\\\]_Q28aw{kF579<7).G^sf7$+5DA,$+CjjD6ALYQ2 !:gtb\\b]M=+ !3Vea`bT7&\""
    /* e */ " $0EYbd\\J3% \"1NgmggliQ2\")Fiq[A>TniG)1XvmH-*AgtY28c{pTDCPkyc8;g}wjccgot`8;g|s`VUVVVI08c{kG2/145/%2YvmH*$.<\?3%)Gkt_E=La^C)#3Rjojgkl[;& %3HZcd^P:(!"
    /* e */ " %<ZggggZ<%  'EmwlkslQ9+ 'EliGC]ji^B+:SpiGC]nwqNB_pywlksy|rNNr~}wlgggg]BNr~|iG88884+B_pxd:%\"    +:SpgC.%!    'ElnUF=740( 'Emyqlid\\O: %<Zggggd\\O:"
    /* e */ "(9GTbgg]A(  -I[aehkeQ=0%3ZjW@<EMYaQ05bt]A<EPevb55bysjhkovzb54^tpiggggeQ01VeT\?888870%1VbH+       4^lN,       3ZjW@885.($!-I[aegg`K7,$(9GTbgg`K7,$"
    /* e */ "!'5CJHFJJ\?.#%7S\\M:4>T\\F+,KdW8%!*Ji]85ZiM-$$*FljB=eoT<66:NifCDkrZFBBCIQL6DkpO5/////-&=emK+       5Zp[8%      ,LllQ8.,,*&\"%9Whg[ROKA1$!(6HW]\\ZSC/#"
    /* e */ "!'9OYVUXP;(!';XeYGEVdY:%5Vk]>)(;[hP0AhnN.##-Lka<FmrU>99>SpkEGnvbSPPQYe^\?GnrVA===>\?:-FmnH+$$$$$$\"BhnM-\"   \"$\"5Vl_A,%$&)*%';Yh^KA\?A>3&!'9P[XTRQG2$"
    /* e */ "!&4GQQOQN=*!&8S^P><Ka[<&1Ph\\9%#3VhQ0>cmN,!!'Dfa<EknN5//0DhjDFmqXHFFFPc`@FmpUDAAACGB1EkmJ0)))))($>cmO-!      1Qk_<&\"\"\"\"! &:WbTB;:71(\"!'6HSRPNI=-\""
    /* e */ " %5HQPPRPA-#$6S^P@=J^_F+.Oi[8&$1Qj\\79boP.##*Ehf\?BksX@::=PkiDEmvaQMMNT]W;EmrT<666662)AjpL*       8aqW3\"   !\"!-NlgJ3*(),,&$6UhdVJFEC9* &5KY[XUPE5&"
    /* e */ "!(4HXWT^]G/$%8VljPG_rhL//Oo|g<+Ekye\?<cz|e=+@g|nFBl~}kNAMesfCEm~}mQDGNRJ5Em~|fA....+&Bl~}d8!     <cz}jC'   !!.Ll{u\\A5442*$3Nixug_]XJ3 $0F]fdc`U@,"
    /* e */ "!'8Q`a`cX\?,#)<Xosd`or_E-4Xr{kG@^vv_:>f||d:1Uu}jBDl~|iIC^w~lDFn~}rb^irte@Fn~|p\\RRSSJ3Dl~|fA/...+%>f||e:#     4Wr{mM5/..+%(<WouiZTRQE/!'7P`b_]\\YI0"
    /* e */ " &3FTXZ\\UA-\"%8UjhWRdqdE*/Qpwa<3Qrx]69bzwY3*Gn}jB@i}xaF\?Tq}nHCl}zkZT\\fk_ACl}yeK@ABB=/\?h}wZ5%%%%%#6^yx\\5\"     +LnyhH0*))(#$5TincSJEB8) %2DT\\[WPG9)"
    /* e */ "!(:NYYZ]WB-\"(>[lfSQepcE+4Xtu[84Tsw]7\?h|uV41Qs}iBEm~xbKJ_u}mEGn~yjZV\\cfY=Gn~v]B99994*Em~uT/!!!!! \?g|x]8#     4VszmQ6,+-+%'<ZnulZOLJA.!(9M]b^ZVPB-"
    /* f */ "   $.\?RZYJ/!   ,HWTONB,! \"$8_eG64/% !)8OmnRDB9)!!.F]ss_TSF.! (5LllM<<5(  !#9ef:###!    7ef8        7ef8       !8ef9\"!    \"&>hiC+#    #*<XZB0%   "
    /* f */ "    *@RVQB.\"    0S`O\?4(!!$*.>^`D3,%!\"+<FShhRF<+!\"*8AOfdM@8*\" #'*;[[:)'#     2WW2        2WW2        2WW2        2WW2        2WW2        .II.    "
    /* f */ "   &:SaaYE,   !2UqtdS@*  $-Eh{qVA4'  +C]t}taSB+  +D_t}ubTC+  $/Il}nL6-$   #<g|i\?%!    \";g|h>$     \";g|h>$     \";g|h>$     \"<g|h>$     \"5VfW7#   "
    /* f */ "  \"+@T^_]VA)  &=_mdXTO=(#*8SqrXE@;0$)@WjxvdYTJ7&*AYlyucZVK8&#,<YtlH53/(\"  ,Nqg:!      +Nqg9!      +Nqg9!      +Nqg9!      +Nqg9!      )C]U3!    "
    /* f */ "   $2ESVPB-\"  !,I^WI@5(!!%,=]hR=5-%!!+=Qhn[LE7(!!)7KekTC>3'! \"&7ZcB+(%\"    /V`<\"       /V`<\"       /V`<\"       0V`<\"       0V`<#      !,IP5\"    "
    /* f */ "   &8LVURE/\"  \"1ScVFA8*!!&0GgkN<7/&!\".C[rqZNH:*\"!*<UpnSD\?3&! \")Djg\?*'$!   #>hd8!      #>hd7!      #>hd7!      #>hd7!      #>hd7!      #6VS2!    "
    /* f */ "  \"-CVbc[K2#  #8\\s{s\\D.\"!%.Fk|~pP7)!\"/C[s~~s\\D/\"\"/F^t~~t^F/\"!&1Kn~~nK1&! !%@j~~j@%!   #>j~~j>#    #>j~~j>#   !%@j~~j\?$   #+Fl~~kA&!  $-A[ggY:&! "
    /* f */ "  \"2N`b^[T@) !)Dhwm[PI:'\",@\\uxdJ;4+#'>\\q|zlZM>-#'\?_v~zlZN\?-#\"0Pq~x^\?0+%! (Gn~vV0     (Gn~vV/     (Gn~vV/     (Hn~vV/    !,Ko~vX4$\"  #-C\\gaM4'#! "
    /* f */ "  !+\?UacaV<&  '=]svk`T<&\"'7Uq|u]I>/#&8Tmz~xgYJ4$'>]s|~yncR7$$0Hfy~t\\G:,\"!#4Yw~oJ-%\"   /Vv~nF'     /Vv~nF'     0Vv~nF'    !0Wv~nF(    !-IagZ=&   "
    /* f */ "  \"+AWba_T:%  '\?_ttfZN7%!&5Tr{nSB7*\"$4Oiy}r_RD.\"&;Zq{}vi`P3\"#/Fcx|lRD;+! #2Uu{c:'%\"   -Rt{`5      -Rt{`5      -Rt{`5      -Rt{`5      *F_dP0    "
    /* f */ " $.9DLORN=(  (>POGDFC6'  ,LaVA60+&\"  .SmdQC4)$!  /UqjTD8.&!  /UoaA1-)$!  /UmW2#\"\"!   /UmV/       /UmV/       /UmX4$\"     /UpcF2'!    +H^ZJ8)!   "
    /* f */ "   0Q`XTQA*    2XbMA\?5'  \"&2GI7+'#!  '8FLLG:(    )>LOONA*    $,2332-$                                        !#%%%%#!    '5\?AA@7'    *AQTTRD,   "
    /* f */ "  #/BMJGLG1\"  (CYQ<8@A0\" $3TcL3--+%!!*BajVC;/$  !*BaiTB9.#   #5XbE.($!    /S^=$       /S^=#       /S^=#      !0T^>$     !(=^fL5+#   \".FZ]SD4&!  "
    /* f */ "  !)<LMJNI3#  %:WZE9@C3# !-LgY6&)+&!!(;\\p`B4.%! \",DbsgM@5'! !&9[p_\?0+#    .SmX1!!     .SmW0       .SmW0       /SmX1!    !(<]qaB1(!  \".DYa[N@.\"  "
    /* f */ "  !)<KMKOG0\"  #6TXC9AB0\" \"(B_T4&)+%!!(8Rg[A6.%! !+@YkaK\?4'!  %1KcW:.)#    %@]O,       %\?]O,       %\?]O,       %@]O-     !'4NeY>0'!  \"-AS]XL\?-\"  "
    /* f */ " !'7O\\VNPRB*!$5SnmS@DL@)#.HizkH444-#%8Ws}nRB;.%!%6Us}mO@8*\" !,Lp}h\?+($   (Hn}e7!!    (Gn}e7      (Gn}e7      (Gn}e7     \"-Mp}iB+%!  #1H_g[F5)\"  "
    /* f */ "  \"(9Q[WUL5$  '<WmhQHF3$!\"1Pmwd@10)\"\"+Baw{jM;1&!#0Khz|nUC5'!\"(=^w{fD1*$! !1Vuz`5!!    /Uuz_4      /Uuz_4     !1Vu{`6\"!  !';]w{gD-#  \"+>Uce\\I4%  "
    /* f */ "  %4K[\\RQRA) !/PmsaEBND+!$;d{tT3+2/%$1Lm}u[C5*#!&8Uq}waN\?-! #,Gl}sV:.&!  #=h}qL*     #=h}qL*     #=h}qL*     #=h}qM+!   #/Jm}tY=-#  &8O`gcXJ8'  "
    /* f */ "   !+BUYXP:&   $:[cSIB3%\"',3Lg^B63*#%5EO_ofRKE5%%6HScpfUOI7%\")09RhX<20)\" !!)HbO,!!!    (GbO,       (GbO,       (GbO,       (GbO,       &=QC)    "
    /* f */ "    )@Vb_J/!    /TrueJ.! %.4CbysX=*!!/I\\fs|xfJ.!!/I\\fs|xfJ.! %.4CbyoL1%     1Yxj@$      1Yxj@$      1Yxj@$      1Yxj@$      1Yxj@$      -KbX7#  "
    /* f */ "   %7QbecV<&   +KlyqcS:%\")1@]uyhQB1$%:Tdq{|reU;%&;Wht||sgW<&\"*4GdyxaD3*\"  !2YwvX1      0WvvW0      0WvvW0      0WvvW0      0WvvW0      ,JaaI,   "
    /* f */ "   &8P_baZB)  !/Qosf\\T\?(\"(/AcyoTC=2%(=Q_r|tbWP=()BYgu}viaYB)$/9Lj{mO>9/$ !#8bzg>%\"!   !7ayg<#     !7ayg<#     !7ayg<#     !7ayg<#     !1QcU5\"   "
    /* f */ "   #.EZ]SA,!   (AbqbH5(!!$+9Uqt\\@/%!!*=QewxgQ=*!!)8JbwwbJ8)! \"&3TssS3&\"    +NrrN+      +NrrN+      +NrrN+      +NrrN+      +NrrN+      (B]]B(   "
    /* f */ "   $5NZUOF5%  \"/NhcK>9.#!'0EdsbD50(\"$1BXpyiSG<,\"#-;RoxdI<4)\"!#)BjwZ5&$\"   #>ivX0      #>ivX0      #>ivX0      #>ivX0     !&@jwZ3\"!  !#(;XaM1$\"  "
    /* f */ "   '9O_bXE+  !\"1SnwlU\?*  %0FfzyeJ6'  *AZq}{lXA*  )=Vp}{kS<)  #)@g|x^;)#   !7c|vX0      6c|vW0      6c|vW0      6c|vW0     !7c|wX0     !2SeaJ-   "
    /* f */ "     2S[I3$  !\"$%<cbB+#  #+6;LhbB+#  $1AGUlgJ1$  \"(.1De^;(\"      8_W0        8_W0        8_W0        8_W0        8_W0        8_W0        2OI,   "
    /* f */ "   \"1LZWL7%   !'AejS\?0$  #+9TojM9-#  %5KatoYG5%  #.\?YqkN;.#  !#,Jlc<'#!    'Fja7\"      'Fja7\"      'Fja7\"      (Fja7\"      (Gja8\"      &=XQ2\"   "
    /* f */ "   $2CHEIE.    +H[J7<\?.   !3ZeB'&)$  #,BekK4-'!  &3KjoTA8,#  #)\?ekI2,&!    5`g\?$       5`g\?$       5`g\?$      !5`g\?$     #)@ekJ1(\"   %1EZ]L</$  "
    /* f */ "   &6M[YUP8$  #4TnoVII7$ !)Ei|mF/-(!!(8Vs~pP7+# \",B_v~sYC2$ !&6Wt~oM3(\"   ,Nr~kA%     +Nr~kA%     +Nr~kA%     +Nr~kA%    #2Ut~oM1$   %6Pbg`P;(  "
    /* f */ "  !':OVTRN\?) !#5UaSD@>4&$-6LgcJ;86-$)=M^ngUMMG8&'5CWk_IAA=1%\"%,GcS2''&$!  &C`O,       &C`O,       &C`O,       &C`O,       &C`O,       $:PD)     "
    /* f */ "  !+AW`_]ZI- !&<_rk\\UTE,%0;SqwbLDB8'.I\\jxyk]YTA*-GYiyyj[VQ\?)$-:VstW;10*#  *MqrN+      *MqrN+      *MqrN+      *MqrN+      *MqrN+      (A]]B)    "
    /* g */ "\"'5KY[YX\\_L-)=LOOPXiuuZ1/S^C.-=\\ptZ11Zd\?$ ,D\\mZ11Zd\?$ '7QjZ11Zd\?$ ,D\\mZ1/S^C.-=\\ptZ1)=LOOPXiuuZ1\"'5KY[`iqpV0\"'0<BDRjpbI,)=LOOP\\pjL5&+DW[[[^aR5%!"
    /* g */ "\"+=PTNNW`]F*)@VYLBJ`utT.-O_J1)5TsuU..R[<$!,MquU..RY8\" +LpuU..R^A(#.OquU.+H]T\?5=YttS.%3IYVNPdunN-\"(6FJGK_pdE*$0;=72<UfU9&&7IOIDJVU@,#$.\?OUUSL<,#!"
    /* g */ " $0EUVQNUT9$\"-BRSJFPceB&#6OQ>.+:XaB&$<VM2$\",L\\A%%=WI,! )HZ@%$9RJ0$$2Q_B&\"1GPF:8E_cB&!&6LWSLL^cB& !(9GHA\?U`B&  &3:409T^@% !*@MIFLUO6$  )@TWUSF4'!"
    /* g */ " $2JYZUQTYJ-!-Kb`PJRepX1&>]_E/+7TkX1-OeR2# &BbW1/UgO0\" %\?aW1*IdY9%\",JgX1#6VdR=9E_oY1 (>X`YUXcnX1 \"*;HLJHTfV0 !)5966\?VbK+ \"0FNKMX`T7$ !+@QXYYN9' "
    /* g */ " %3FPPMEDLA)#1JWK=;BUcO-'AYO3$#.KbP-+K]E(  #:XN-,N]C'  !5TN-*I\\H*  %>[O-%;UT;+)4PdP-!,CUPD@DUcP- #.@KJF\?GZN- \"*47314HZI+ #/\?B<<FTR;& \",>LOPPI8)!"
    /* g */ "!'9NWUPHIRE*$7T_SEBI[iT/)HaR5('2OhU/-Q`C'! $\?aU/.S`\?$  \";_U/,OaF)!!'CcU/'C^X>/.9TjV/#1L\\WMIJYiU/ $1DNNIALbR. \"*4765:O`J* %5DFBEP]U9% $4HRTTUN:(!"
    /* g */ "(9Q_^Z[_egX:3Pjo^NQcv~lB<`reE.1Nq~lBAgqZ8$(Gn~lBBhoV5#'Gn~lBAgq[9%*Jo~lB;^qfG28Tr}jA/Ien_PRcvzf\?%2J[[VVduu^:$.:\?\?\?F[pkP2,@MMJLTen[=(-CTYYY]`YB+\""
    /* g */ " #/F[__dgg`G ,Hdnbbu~~uT-DexlKD^s|uTGfx~kB-=^wuTTu~~kA%.TuuTGfx~kB-=^wuT-DexlKD^s|uT ,Hdnbbu~~uT #/F[__hs|uT #+6@CCLcumN ,COOOOVinV: /L[[[[]aW9'"
    /* g */ "%5M\\YRQYceR1/PljQCOgy{b65`wc;*<]v{b66bv^5$3Us{b66bu[2#1Rr{b66bv]5$4Vs{b64]teA1Aaw{b6,HbfTJTiwu[4$1ERPLRdriM.#+4977C]l[=($.;CBBOa_F.\"\"*<MSTXUC.# "
    /* g */ " $3K]`]^beT5 ,Kil_^nz|f<\"5[rcCCby|f<)CerY43Vt|f<-JirX21Tr{f<'>bs^::]w|f<!1TnhQQk{|f< (>Xdacq{{d; $/@LNTgvtZ6 (9DB=GareG, *@SWU]jhN2# $2GW]_]K3$ "
    /* g */ "\",@V_YJHXeZ;)CaphUKWo}mD5ZuoO41Gk|mD\?gzh@%\"8c|mDAj{g=# 5a{mD;cykD'$<e|mD/QorZ@:On}mD%8Tgg[QWn|mD!(6FPNDMj{iA!+7<:9>UptZ7#1HRQS\\jl]@)\"+=OY]_\\N:*\""
    /* g */ "\"-D[ec[YafY;*Cbtrgaix~lD7ZtrZB\?Wt~lD@h{mF))Gn~lDCl}kB%&Dm~lD\?g{nH++Io~lD5Xrs]GF\\u~lD)@_rqiemy~lD\".HZ`_\\ev}jA!.EMJHL_ux^8!0P```dmqdF, )BZbcd`UA.#"
    /* g */ "\"-DZc`TKS\\Q5)Efupd]cqyg\?4\\wsW>=Vr~k@<g|jB&%@i}k@>i|g<#\":e|k@:d{mG,,Fl}k@0UsvaKI]t~k@&;Zmne]bs}j\?!*=NUSKSm{f<!-\?FDBEYruX2!3Sa^]dmo_@(!.I\\`aa]O;*!"
    /* g */ "$:Yc][[]cY:$&CkoYOOYokC&&Cjd>,,>djC&&Cia5  5aiC&&Cia5  5aiC&&Cia5  5aiC&%\?a\\;,,>djC&#1FOOOOYokC&!$+:P[[bskC&!$*3>CCPljC&#1FOOOOYokC&$6P[[[[]cY:$"
    /* g */ "!$+:P[[WOB/##1FOOOOT_Y:%%;XT9,,8PS8$$6NI-  %02)!#2EA+       $6NI-  %02)!%;XT9,,8PS8$#1FOOOOT_Y:%!$+:P[[\\_T8$!$*1:\?BNda\?%#1FH=>IYokC&$6ORDET]cY:$"
    /* g */ "\"(3CPTJ:>G9&&;LKEFHLZ`H)*J]G-)2F^gM+*K]D' $1OdN+*HYA&  (GbN+*J[B& \",KcN++M`E'!+@[gN+)EYM;8\?OcjN+$1BOUVMEUfN+\"&0\?JLD>N_J*\")3<ACGOTO;&#,7@DEKRI5(\""
    /* g */ " %5JUVRMNQA)#3P`VHGRekP-'DaY;**<\\lR-+NcJ* !+LfR-,PbF'  (GcQ-+LcM,!!-OgR-&A`\\@//@_mR-\"0L^XMKTfmQ- $1DOPML[fM+ \")3888AX_C' $4DGDGR[O3# $3HSTTRH4% "
    /* g */ "#-C\\e\\MMYN6%)Cdtpe`htiG*,OpoUDJ`vrO,,Pmb\?*/LpsP,,Pl^:%)HosP,,PpjK8>XtsP,*Hiti\\[hxsP,%4NekcV^soM,#+<MPHBSjaB)&9NUNHM`gN2%(>[llebcV9&!#-C\\e^RF7(! "
    /* g */ " $1I_eXKScV4 ,Ihtqgdp{h;!3ZtmUJWo|h;(Bewe\?-=`yh;1Uryc;%4[xh;/QoygG7Gfzh;%9Yppc^iv}h; (>Ykory~~h; #.AS[dt}|d9 '7GPT_qxmQ0 ,G_jnrtiP5% )>Sbgg^H1$ "
    /* g */ "$4Nada_bffU4/Nktlekw}}f:8avjOANiz}f::fw_;(5Xu}f::fw]8#.St}f::fyeC-8[v}f:6^wq[HRkz}f:,Ifslcgt|}e9%5N]_\\apztX3'6GNMN[ovbA(*@V`admulN/!(:O\\bceaP7% "
    /* g */ "!*\?Vb`UPY_N/&=^rqf`huya5.Rrt[BB[u|c64^ymF)*Gm|c65a{j@%%Aj|c63\\xnK/0Lo|c6,MnucNNcw|c6$7Vkngbhv{a5!(:MVUPZqx]3 )<FEBG\\sqQ- /M^]\\bmn[;% *CX_``\\O:)!"
    /* g */ "$/BT[N8@Y`P40FOOOKGWlfK0=ZP5,3D\\iS3$A`Q- $1NcM+ A`Q-  &D`M+ A`Q- $1NcM+ =ZP5,3D\\gM+ 0FOOOKGWfM+ ,\?OX[RDP_I* 4LOFCGOWT>' 0FOOOWc\\D/# $/BT[]]L2$! "
    /* g */ " 2Ta\\[_dgdXA 8biVQ`u~rV:-GdY8/@^sg\?'GfoS.!(=^`8 TutS.  .T]8 GfoS.!(=^`8 -GdY8/@^sd8  8biVQ`u~g8  8cn`]gw~g8  5Y]JFXqx_5  ,COOQ`ndH,  #.AT[_[F/# "
    /* g */ "!&5N\\Z[bfZ\?'#3OecRRgtfB'%>^bJ22Jc]<%)GdX7$$7UY;$)HcT2\"\"2QX;$&A`\\\?++\?[[;$$6Vg]HH_o_;$!*>Wb[[ks`;$ #+:DFHWg];$ $,11/8OdZ9#!%0<BBK]`L2# \"*;MRSSF2%!"
    /* g */ "%6LURKFPYTF/1Q`Q@\?Pb\\F5);]X8&(>WP1\"!>XF*!!0ML/  >V\?%! .LL/  >ZJ,\"\"3OM/  :\\[>+-BYP/  .K]RDBN^Q/  %3GOMGHVN/  '3:857EXN/  +>HC<EX[E+  %3GPQTSC/$  "
    /* g */ "$3KWPHBEVXB*-Kb\\D8=PdX9%2U[@)#)C\\K+ 2SP0! !8WJ* 2SN.   6VJ* 2TR3#!\":XJ* 1R[F0*-C\\J* *CYYJB\?K^J* $/BNNI\?G[J* #+1322/\?XI* (7\?8/09IS@( '8GF;<HL@.# "
    /* g */ "&:U_XMGSb_K/2VneN=A_viC)<foP2$1Vq`6!>fgD( -Ok^5 >edA' +Li]5 >giG*!-Pm^5 :coU8*4Xr`5 /OhdQAD`u`5 %7NVRHI`s]3 )9@;54A]kR/ 2MSG>@N^Y\?( .FVVRSUN=+\" "
    /* g */ "$1EPJ<9GZ^H,*E[U\?01GhpQ-1R]B(!$8^lN,4VX7\" !0ViN,5VX6\" \"1WiN,2U\\\?'\"'=amN,,J]R>6;PmnM+%5JSOJJUhdE(\")29<<:EWR6$$/61)(.CSD+!%5B@::ANM7% \"*5@HJJC5(! "
    /* g */ "#/CQRLGMWTD0-GZTC=H`m[<);\\^\?(%5XkS/!BcY4! ,NhQ- CcX3! +MgQ- \?a\\8#!.RiQ- 4T`J3.=]lQ- (<RVJCKalQ- #-;DD@BXfM+ &6>6.-9U_B' (ASI::JXM2\" %5JPLLOG4%  "
    /* g */ "\"+\?NNGAERRA,'AYT@6<Sh\\<'1UaC(\"+JfV0!9`_8\" $\?`T/ ;b_6! $=_T/ 7^`:\" &BbU/ .P`H-&0NgU/ %9QSC:\?ViT/ !(9EFA>MbQ- \",640.2I\\H) #4GC64>PQ7# \"/DKHFHF8'  "
    /* g */ ")C^ea_dggeaN,Orxgar~~xgI:[utUE[r{tU3Xr{rO2:[urO,g~~rO,,OrrO,Xr{rO2:[urO,:[utUE[r{rO,,Orxgar~~rO,,Olkaeu~~rO,,OdRCRo~{kI*,Og[O[r~rU8&)C[^[^dgX9&!"
    /* g */ "$0H\\_M3;ZgX90KfoaF2Dm~kA=`m]B-)Dm~kAAc\\=)\"&Dm~kAA`Q-  &Dm~kAAc\\=)\"&Dm~kA=`m]B-)Dkxc=0KfoaF2DgfK0,@T`_M5DbS3$9TUHC=6GZH) AfgUOOOOI7% 9Wa\\[[XI3&! "
    /* g */ "-BY_YV^dgbR8AbtjPH^v~qQ0Lox^9/Kn}mD'LqvX4*Ci|mC&LqvY4)Bg{mC&Lqx]7+Dj|mC&Imye@5Op}mC&>\\oiSMav~lC&6MYXQSdw|h@%\?UO<5>WsuZ7$HgaG=F]m_@*\">Y_VQU[T<(\" "
    /* g */ "':Q[SKP]e^K47XoeI=Rp{gC+GluY3(Ckz`5 MqtR.$=gx_4 NrsQ-$=gx_4 JouV0%@iy_4 =`raA5Lny_4 ,D\\_PHVpy_4 $0<CA\?Nlx^4 *96,).HltV0 /IK=8\?Vi_A( *@LLKOVQ=+\" "
    /* g */ "%7OYNCGVa\\J32TohH6FfynK.Djya7$7]xlC&Qsz^4 0UulC&Tuy^3 /TulC&Nqz_4!2XvlC&>dxd:'<bylC&,IecI9Hh{kB&&6GMG\?GbxjA%,@\?3/1Aas`:#0LM:18PfbF,!)=GDAFRRA,\" "
    /* g */ "(9O[WNQ^fdV=:ZoiN@Tq~vZ7Jn{d9'Aj}sQ-Rt|b6!8e}sP-Tu|b6!8e}sP-Or{c7\"9f}sP-Eiyf\?/Gl}sP-5QgePFXr}rN,,:HONGPm}nH)4D@624Hkxa<$6ORC:C]peG,!)<LPOT^YC,\" "
    /* g */ "$4L[ZPKRZXK60QmnXFPiwmN2@gzh\?*>f|lD'Kp{b6!4^ykA%Nq{a5!3\\xkA%Hn{c7\"5_zkA%;bxjF2Dh|kA%,Hdj[LUm|kA%$2DPQILfzi\?$(8=611Bfw`7\"+EPD:\?SheI,!(<MPNQURB.# "
    /* g */ "\"'5KY[^ccYD+)=LOOP\\qoV=)/S^C.-Cgc<'\"1Zd\?$!:d_4  1Zd\?$!:d_4  1Zd\?$!:d_4  1ZgG/-Cg_4  1Zn^QP\\o_4  -L__[[er_4  '6>;88Kj_4  )=B/\"!:d_4  +DK3\"!4SO/  "
    /* g */ "!$+:PL/#()$!#1FOOC,*@E1#$6NL6)#2Y`\?%!)20%  5aiC&       5aiC&!)20%  5aiC&$:WQ/  5aiC&&Cia5  5aiC&$:WQ/  5aiC&\"-<8(  5aiC&#1E@*  5aiC&$6NI-  /QW:$"
    /* g */ "-LS7#!0M__L-1Zd\?$!-F^nZ11Zd\?$ #,GgZ11Zd\?$  $\?dZ11Zd\?$  $\?dZ11Zd\?$  $\?dZ1/S^C,##,GgZ1)=LOD..F^nZ1\"'5KK11M__L-\"'-41'*:\?8/$)=B/\"!-B@*  +DK3\"!0KG,  "
    /* g */ "!'7GKE\?@GD7($7OPA8<P]L4%,L[B)$,J\\E)!4Z]7! $=TA& 6]]5! \"8Q@& 1U];# %>TA& )F[H.'1M]B& \"3KP@9>R]B&  &3>\?;9HWA& !(10,+0HV>$ !/B>42=OM3\" !+=ECCFD5&  "
    /* g */ "!+>MNJGMVP>)(@VP\?8B\\gO4%0T`A'\"/QaD' 5^a:\" )H]C& 6_a8\" (G\\C& 4\\a;# *J^C& -N^G/*6UbC& %7NQF@G]cC& !(7CEBBU_B% \",750/6PZ<# #4HD99CSL0! \".BJJJKE4$  "
    /* g */ "!*=S^^YQRZL.%:YhbXV^ks\\2+Lf[A23D`q\\20WfI+!!-Li[22ZeD'  'Df[2/UfM/#$1Pk\\2)EbaL<<Mfs\\2#2Ode^[_js\\2 &5ITURQ^kU/ &4\?@\?AL`dG)!*ASWUYcfS4#!':P\\^^\\N7& "
    /* g */ " ':R`aWOV[H,$7Yooc]drtY1+KnsY><Urw[20WukE(&@gv[21Zwi@%#<ev[2.TtnK.-Hkw[2(DgsbLJ^tx[2\"1Mfle_crw[2 %4GSSMTluY1 '7DFCDVpqP- +E[`_bkn]=& '<S_bb^Q<*!"
    /* g */ "\",@RUQOPX\\K-(@Z]J>EXntZ1/O^I.$*ChuZ11RT6# !5`tZ11QO0!  4^sZ11RU7$ \"7atZ1/P_I.&-FivZ1(AZ[I\?EWouY1\",@PQMJQhoT/!'4<964D`bE)\",=F\?;\?OXH/#!'7IPPRPA-# "
    /* g */ "!(;MRNIBENA)$8V\\I;;E[gO,)GaQ0#$3UhP,,O`D'  (FbP,-Q_A%  &B`P,,OaG(  *JdP,(FaU6)*9WiP,#5R[MA\?EYgP, '7GKGA<LaN, '6@;3.3M_H)!+BQH<;EWT9$ &6IOONNI:(!"
    /* g */ "\"*=RZULHQ^Q1'=Zh\\G@Meua60RmeE+':]ta65^s^7#!.Po`66at\\5\" +Ll`65_t`:$!/Qo`6/RmhI.*=^ta6&;Yi^IAMfva6!*@VYQILata6 '8DA:8D`p[3 (:IIBCSb]E+ $0DQSSVN;,#"
    /* g */ "$3K^c_UR\\aK-+Jiun`^iwwY10XtmR<CaxwY12[r_:&/QqvY12[r[4\",MovY12ZsdA,5WtvY1/Sqq]JNfxwY1(\?\\mlb_hvuX0#/DUYTR^qrS.%4HRNFKbrhG*&:Tcd_cmiQ5$$0DV_aa\\J3&!"
    /* g */ "!*\?V`[PKT\\L.&=_qiWP[nu\\3-PqpP52Jlx^31Zwh\?$\"8bv^33]xf;# 4_u^31YvjB'%=ew^3+KnrX><Qox^3$7Wjh\\T[ow]3!)=QWRGKgv\\2!,@NJ>8IirT/\"/K_]SR`l`@'!(:P[[[[S\?+\""
    /* g */ " +CRTK;AWN.  /P\\M<3Df]3  +EK5%%=d]3  (8;+!\"<d]3  &47)!\"<d]3  *>B.!\"<d]3  0S]D/'<d]3  0TdYD.<d]3  *ANJ=,;b[2  )>E8-):YR/  )>IEABDI=)  $,9JSSH5(# "
    /* g */ " #,9HPPH9,#  *ETI>=BG:'  ,JU;&#,51%  &49-\" !#\"!  #+-'!       (;C1\"!$(&\"  ,JV\?,*2;4&  (>LICCDC7&  #+6CJJC6+#  %19744791%  ':GB==BG:'  #,9HPPH9,# "
    /* g */ " !-HYXX`f\\A' #8Z`NMcwpL*\"+FaS50JlnL*%7WeL-'>dmL*&;[dH+%<blL*#0M_K-*DgnL* %;ZYBAZspL* !0N\\VWgxpL* !+>HFIYokI* !-AB56Nf^>& !0KUJJ]bJ/#  (=QVWZN4$ "
    /* g */ " $2J[ZTOTQ7#\".KccRJTfd\?$#9^hP4->]c\?$$>efD*\".R_\?$$\?ffC)!,O^\?$#<bgI-%5Wa\?$\"3TfZA:Idd\?$!(>XaXPUec\?$ #/CNKEH^b\?$!&7HH:5B]`=#!)\?X^PLV^Q4\" $1GYZXWI5'!"
    /* g */ " $1CNNF@HJ3! -GTH<:F]]9\"!5VT4#%7Y]9\"\"9ZR/  ,LX9\"\"9[R/  *IV9\"!7YS0!\"0QZ9\"!2QU>//\?\\]9\" (>ONE@DWZ9\" #-;CA98MV8\" %2;7.*3OU6! ':KI><FTJ/! #/AMONLC2% "
    /* g */ " &7KSQKHOP7#!1P]N\?AQhe@$#<]W6%*Adf@$$@^M+ \"2Va@$%A]K* !.Q`@$$\?^N,!$6Zc@$#9ZY<-2Igg@$!.JYQFFRfd@$ &5EKHBDY_>$ '7@:31=WY8\"!*AQJ@ANXI.! %4HRQQOD1$ "
    /* g */ " #+AY_[]bdP/ (@_l_QXoy`5!/OkdE0>ey`5(\?\\m];&6by`5+Igo[:%6by`5'>_p_=&6by`5!-LjjO9Fhy`5 %6SgcY`ry`5 \");OTR[py`5 %1BH>4Cgw^4 &8R^PAMhkO. #+AWZTWZL4$"
    /* g */ " %7P^ZPLXX\?'\"2SkhVO\\qnK*&AgpS63MnpL*)InkD'#;dnL*)JojB&\"7amL*(GmmH*&@hnL*%<bq[@=UqpL*!-Icg\\T]qoL* $4ITPFNimJ) '9JJ=9LjgC' )C[^TR`hU4# $5LY[[ZN8& "
    /* g */ "!(=Va\\QOZX>'$8ZpkZWeulF((FkpS8;ZumE'+LngA&)InlD'+Lmc=%(FllD')ImiD)-NqlD'&Bhr[BD_wmD'#4Tjj^XdvmD'!);PXQHVqlD&!+\?MI<<Uph@%\"0L_\\QUejU4#!(;Q\\[[ZL6&!"
    /* g */ "'>UYWW\\]J,  *Kd[KIXjW0  +MbK/*BcW0  +NeT=9H\\N-  +NkgZVSJ9'  +NjbSNG9-#  +NjbSONH9'  *Heidcc_Q<+#(\?UYTTW^aZA((ATK\?<G[hbF)*Ha[NLWgdO7%(AY\\XW[]M5'\""
    /* g */ " %;W^XX^W;%  &Dd_LL_dD&  &D_M00M_D&  &DbV>>VbD&  &DghZYa\\>%  &DecSOOF2#  &DecSOOF2#  &DghZWWQC3%$0MdV>9>JYO0+D`hM0,<UhZ3+D`m_LL\\iaH,$/DZ^XX^ZD/$"
    /* g */ "#+:KRRW]T6# )AQLEGTgb=# .Q[\?*,>[_<# .R\\\?)*:X];# +FVMBDOZQ4\" (=PVTTUL9(  +J[TKKIA5+$!/Ui\\POOQOC2%/UfSFEGOYYD*/T^A.-2@T\\H+.Q`NA@DPXN9')CVVSSTVM8'\""
    /* g */ "#0BNPPV\\P5# +Ha\\D:F]_\?% 0UmX2\",K_G( 0UmX2\",K_G( +HdaF:EUR8% ';WdYPRL7'! '=XbXOMF9-%!&:QYSOOPPH5%'9B<888;JYK--FE,  \"+E^P/,EL>88;GVVA($0@LOOQSM<+\""
    /* g */ "!'7GKHLUVE-\"':QVH>H^eN.!.QdO2(3RhS. /UgN.#.OfS. (AZXC8ATV\?( \"1KYTMPM=+\" %8S\\WSRL@4(!'Baica```U<&&<X^WTTXdkS/)BQD4/0:UhU/,JYJ947CTU\?'&:NPJHJNJ9)!"
    /* g */ " $,478:AE;*\"!/EI;39O[E*!$:UL0%,J_G( $;XM-!)G[D' \"2OS>05GL6# !*BPG<<<3&  !.FOF@\?;3)#!\"3P[TPPPNC1$$5NSLIIKTYF*(@N>.,,/CZK,)BM=/.-0\?K<'$1=\?<;:884)!"
    /* g */ " #,7:8:DLE1# +FTE7<TcQ0!\"7]a=(,GeT/ \":a`8\"&BbU/ !2U`E17NXD)  +H\\N>AF=,\"  .N_N@@>6,$!!1VfXNNOPH6%\"4S\\OHHIT\\J,&@XK2++/BZO.(CYK4./5EQB)$2EG\?;>DF=-#"
    /* g */ " #,699;CI>*!!.GPC9CY^C( $=]W7)4TbD& &BbU/!,MaE' #8YZ\?0:SW;$ !.M[L@DI>*! \"2Q\\NEEB8,# #6XdXRRRRG2#$8RVLIIKX^G*(CR\?-++1I`M,*FTB2018KS>&$4EGA\?ADE;*!"
    /* g */ "\"-E]a\\`e]A( (@_ri\\gyqL* /Sot^J[vqL* .MjtbO]voJ* %6Vqn_cma@' !-NjfXVTD/# %7Vh\\OMJ\?/# &<[omgff^J3%&:YqtpptukP/+EbmbVVbsw^4,Gdl^QQ^miN.%3I[[VV[[I3%"
    /* g */ "#,AX]Z`e\\C/$*D`j[SfvoQ5%.SmdE<VomR6&/UodE<UniJ0$-Pmo[Scl[:%!,Lde]Z\\UA+! .QaTJJIC9.&\"/Ule]]]]XJ6&/VqsppqsseI+/UjaXX\\gsnP./UhZOOS_h]D*+H[XTTUWQ=,#"
    /* g */ "  \"*3778\?KF- #/EVTT_ggR/\"-GdfPPkypQ.$6WrfBBg{sT/$4TphHHhvjM-!+IjmWTdcO7& )Gip^UUN>-$ +Louf\\ZWO>)!,OqwmhinlS0%8YpiXQZmuZ2(BbpaLEPfjN-$4L]ZQOSXL5%"
    /* g */ "\"'1;=<>BEC4%';R]UKWgiT3\"-PnnQ\?TswY2!0XvoJ4LqwZ3!-PpqS@TpnO.!(CenZKU`T:& 'Bck[OQPE3%!)Ffqicba\\M6%(Dcjc^^bkiN,,NeW\?77EaoV/-PfV=37F\\aH+&;PRIDGMLA1$"
    /* g */ "\",\?MNKQXVC+ )C_dQGWnnQ/!0VqeA0GksV2\"1Yte\?-EjrU1\"+IhjQDViaC* %:[hZQUR\?,\" 'BbhXNMH<.$ *JlskfffaN5$*HejfddiqkM,-O`N<8:JfoR./R`N<7;K^[\?'(>QRMKMPK:)!"
    /* g */ " $.:\?\?@EKF1\"#2N_VHPekT2!(EipS8EjwZ2 )JopL.=hw[2 &>boYALghK, \"0Ri^NORG2$ \"5XiZMKG>0%!$:`rkdcc_P7%$9[jea`dmkN-)E_W@67D`nT.+KbV@79EZ]B(&8KQNKKMJ=,\""
    /* g */ "!(;OURMHMUG+$9W_O@@McnV/)IdU4%':\\oV0.ReJ)  ,NiV0/UdG(  *JgV0-QeK+ !.QjV0(FbY;,.@_oV0#5R^RFEOcnV/ '9KNJEDVhT.!(8C>519TdK*!+CTOA\?M]W9$ %6KTRQTN;(!"
    /* h */ "(AQ>&       *MaG(       *MaG(!!!!   *McM41670%  *MfYFGOVL6(\"*Mg\\G>DRYP:&*MeS7*,;S_H)*MbJ+\"\"-LbL**MaG(  )IbM**MbI)!!*IbM**McM.##/NcM*(ASE/$$/ESA("
    /* h */ "+GO5\"       /T^=%\"\"\"!!  /TaD25872'! /UgUJOTYQ8% /Ul`NFK^eN1#/UkW:,1MjdD)/UdG*!(FlqR-/T_>$ (FmuV//T^<# (FmuV//T^<# (FmuV//T^<# (FmuV/+GO5\" &<Y`H+"
    /* h */ "$:UM-       &Cg\\3       &CgaA44440(!&ChjWSUW\\S8$&CikVNOXkgB&&CieC0.9RV:$&Ch_6\" %/2)!&Cg\\3       &Cg\\3       &Cg\\3       &Cg\\3       $:UM-       "
    /* h */ "-LaS1       2[wd6       2[wf=-12/(\" 2[wkNFNTQ\?+\"2[xpVKN\\h[<'2[wlK55JilN-2[wg=%%=fuX02[wd7 !8ew[22[wd6 !8ew[22[wd6 !8ew[22[wd6 !8ew[2.MbS1 !2TbM."
    /* h */ "'=D/        *GP3!\"#\"!   *GP6*2650)#!*HWE=GNPM\?-\"*IbXFBDKYU;%*JcU9,*1HXD(*I[C)\"!#8RF)*GR7\"   4PF**GP3    3PG**GP3    3PG**GP3    3PG*'=D/    /D='"
    /* h */ "+FN5\"       .S^;\"       .S^>)-0/*$  .SbJ\?GMOH6&!.Si\\MIKU]P5$.Sk[@1/<V`G).SdI,\"!)EaQ-.S^=$  $>_S..S^;\"  #<^S..S^;\"  #<^S..S^;\"  #<^S.+FN5\"  \"5NF*"
    /* h */ "6WfU5#      =i|f<#      =i}h@(%%$#! =i}mN>\?A;.$ =i~s\\PZfaF,\"=i~rUCUrx`=&=i}jC0Jo}oK+=i|f<,Io~sP-=i|f<,Io~sP-=i|f<,Io~sP-=i|f<,Io~vW16WfU5)\?[gdQ2"
    /* h */ "*F_]A(      -RsoK*      -RqlN5..,'\"!-Rqp[LJMJ<,#-RsuaNLW_V>(-RttV92>TbM,-RtqN,\"&\?^Q--RtqL+ !8[Q--RtqL+ !8[Q--RtqL+ !8[Q--RtqL+ !8[Q-*F_]A( !2LE*"
    /* h */ "7WgaJ,      <h~vX0      ;h~w\\;020*$ ;g~ygSRXWH2$;g~{kYYiqfI,;g~ycDA\\su[5;g~wZ4/Ppyc9;g~vX0+Mn{f;;g~vX0+Ln|g;;h~vX0+Ln|h;<h~wX1,Mn|h<7WgbK.+C[eW7"
    /* h */ "6WfT3!      >j}e9!      >j}f<*/2/'\" >j}lNGT[TA-\">j~ve]dprbD)>j~wbJIavuY3>j}oL.-Jn|d:>j}h>$%@j}i=>j}e:\"$\?i}j>>j}e9!$\?i}j>>j}e9!$\?i}j>6WfT3!#7WfW6"
    /* h */ "4Vf[=&      ;g~nH)\"#\"!  ;g~pM67:6,# ;g~s[QZa\\J2$;g~wf[_ltjM.;g~v^EBYsy`6;g~qN/+Hn}f:;g~nH('Dl}g;;g~nG(&Dl}g;;g~nG(&Dl}g;;g~nG(&Dl}g;4Vf[=&%;YfU4"
    /* h */ "*F\\P0       -Sq`5       -Sqb</340(\" -SqiOHMSRA,\"-SroVEAM_[@'-SriE-'0M`L,-Sqb7! $;YO--Sq`5  !6VO--Sq`5  !5UO--Sq`5  !5UO--Sq`5  !5UO-*F\\P0  !0HC*"
    /* h */ ")@E.        ,JQ3        ,JQ5)031*#! ,KWC\?LRPE2% ,M`THIMV\\J/\",MbQ7./A^^\?&,L[B(!!3ZhK*,KT7\"  1YlO,,JQ3   1YlO,,JQ3   1YlO,,JQ3   1YlO,)@E.   -KYC)"
    /* h */ "'@Q\?'       *KbJ*\"\"\"\"!  *LcM32761)#!*LfYHKRTO\?,\"*LjeRGFQ^X;%*Li_A.*7VcF(*LeQ/\" +LcK**LbK*  )JbK**LbJ)  )JbK**LbJ)  )JbK**LbJ)  )JbK*'AR\?'  '\?Q@'"
    /* h */ "-LbgV3!     1Zx~h:!     1Zx~mK8886/$1Zx~xmgggbL-1Zx~~~~~~xZ11Zx~xmmx~xZ11Zx~mLLm~xZ11Zx~h;;h~xZ11Zx~h;;h~xZ11Zx~h;;h~xZ11Zx~h;;h~xZ1-LbgV44VgbL-"
    /* h */ "/OcW9$      3^yjA%      3^yjD.02/'\" 3^ynSLW[TA,\"3^zvicjrsaA'3^zygSQexsS.3^zrR43Qrx[23^ylD')Hoz^33^yjA%(Fnz^33^yjA%'Fnz^33^yjA%'Fnz^3/OcX9$&=ZcO/"
    /* h */ "6P\\K-       0KdW1       #7YU1        2VX;273)\"   2XbQOUP>-#  2Zl^OIJNB+  2YhR7*6SR1  2W[;&!1UV2  2VU1  1UV2 #7YX6##6XY7#0KgfJ11JfgK06P``O88O``P6"
    /* h */ "0MT;%       1VcD'       .ScF+()(%\"  .SdL9>B\?4&  .ThVFIQWJ0! .TjYB9BZY9# .TgP2&2R[=% .ScF)!.NX=% .SbD' .MX=% .SdH*\"/O[A)!1WjV:+8YgU;)0N]UA2;T_XE-"
    /* h */ "-H]cU6#     (\?`uf=$     !0TshB+('$!  .SrnTEEB5&  .Ssr[PW^O3# .SrjI7E_^@' .Srf=$3W`E) .Srf=$2V`E) .Srf=$2V`E)!0Tsf=$3WaE)&;]ujD0BahN.)AXc\\C7I\\_M/"
    /* h */ "7PbaL/!     /LnwZ3!     #:fw^9(''%! !8eyhPDDC8( !8ezmZVadP/ !8exbEEbr]3 !8ew[56[ub6 !8ewZ45[we7 !8ewZ45[we7 #;fw\\77\\wf:\"/LnyfGCaxnL/7Qbe^MFUdbP6"
    /* h */ "(<@,        %24'        !##\"%())'#    !(6BFH@-!  !*<HMS_Y8\"  !0DB6;W^<\"  !'/+#+M\\<\"       +M\\<\"       +M\\<\" !#$$\"!+M]\?%!%3><0$+McP4%(>OM9&(BYU>("
    /* h */ "/BRP6\"      (3IX=#      !\"9R\?(()'\"   !8TI:>B=,!  !8ZVFFRW\?'! !8ZR93GaS0! !8UC'$;a^7\" !8R=#\"8ac;# !8R=#\"8ad=# !9R>$#9ae=#$,G]J.,EhjH+(7LYM64I^^J0"
    /* h */ "/LU>&       *H`L+       \"9YO0)+'\"    7ZT::A:-#   7[Y\?:DLA*   7ZU8+6QQ1   7XO/\"0RU3   7XN- 0RU3   7XN- 0RU3  !7XO-!0RU3! 'CbZ;,<\\_E2'-H\\YE7CY\\QB-"
    /* h */ ")=QS='      $4RbJ*       (HaL*       (HaO4//)#   (HcVA\?EA1$  (HcU94DRD,! (HbN-%9TN2\" (HaL*$8SP4# (HaL*$8SP4# (HaL*$8SP4#\"/PfP-)A[Y=&#2LZJ.,DWUA*"
    /* h */ ",EYN/       '\?b\\4        5\\\\6&)'#!   4\\`B9AB7(!  4]gNBIVT:%  4^hI23K`M,  4]a;#\":]W1  4\\\\5!!6\\Y3  4\\[4 !6\\Y3  4\\\\4 !6\\Y3 &\?cc@**Bca>&,E[[G44H[ZD,"
    /* h */ "+BTK/       &:WW5        .NV7%&&#!   ,MYB8>=4(!  ,N_ODJSN8%  ,N^I56J[H*  ,MY;$$;ZO.  ,MU6!\"7XQ.  ,MU5 !7XQ.  -MU6!\"7XQ/ %9W^A*+Ca[;&*@UYF13HZXB+"
    /* h */ "=P\\cX:%     0B^ukD'      .SsmL853,#  .SrnVOXZK2# .SrmNG_riH* .SrkD7UutT. .SrkD5TuvV/ .SrkD5TuvV/ .SrkD5TuvV/ .SskD5TuvV0+>^vpQC\\wx_;5J[dbSJVceZA"
    /* h */ "(AUE*       *KfR.!!!!   *KgV6-/.*$! *KibLINNB0$ *KmqcX\\haF-\"*KmpYCJhs^<%*Ki_>+:axkE(*KfS/#7`zoJ)*KeQ-\"7`zpK**KeQ-\"7`zpK**KfR.\"8azpK*(AUF+#2Qd\\A("
    /* h */ "3ObY=&      4]xnH(      2[xoI)!!!   2[xqP8462)\" 2[xt]MOXWC.#2[xv]FF]nbD)2[xsR1/NptV/2[xpJ*)Iox[22[xoI))Iox[22[xoI))Iox[25^yqN//Nqy^54Rd_I32H_dR4"
    /* h */ "-F^`H+      (DmvV/      \"<ivV0\"#\"!  \"<ivX7/65,# \"<ix^ABT[J/\"\"<ix^@>WofB'\"<ivX4+EltS.\"<ivV/\";hvY1\"<ivV/\":gvY1\"<ivV/\":gvY1(Dmx[5)Bkx]5-F^dR80D]dS5"
    /* h */ "8O`Z<%      .JmmE'      #=hmF+''%\"  #<hnM:>B;,\" #<hqWGMZ[C*!#<hrU<=Vl\\6\"#<hoK,+Ing=##<hmF''Emh>$#<hmE''Emh>$#=hmF''Fmi>$)FlqP33PqnL/.G^bQ==QbaP8"
    /* h */ ";Uc`H+      4VtvV/      *LqvV2&(%\"  *Lqv]CAF@1% *LqxfRTcfQ2\"*LqycDCavhB&*LqwZ20UupJ)*LqvV/.StqL**LqvV/.StqL**LqvV0.StqM+4Vtx^<;[vtW4:TcdXDCVdcU;"
    /* h */ "3SdZ<&      6b{mF'      4`zlE)\"\"!!  4`zlJ7894+\" 4`zpUFQ]XA) 4`zrT=IipT/ 4`zoK-:du[2 4`zmF)8cv\\3 4`zmF)8cv\\3 4`zmF)9cv\\3!6b{qN1\?gxd@'3SeaL6\?Yd]G."
    /* h */ "+DYX\?&      '<[fI)      !,MbI+##\"    )JdU@==5(!  )JidUT\\V;&  )Jg\\EBWdL,! )JcM-*E`R1\" )JaI)&A^S2\" )JaI)&@]R2\"!,McK+'A^U4#&:YjW91IfaC))AW_U@7I\\]H,"
    /* h */ ",JacN/!     1Ywy]5!     1Yxy_=352*# 1YxziXZa\\I2$1Yw|qdeqviJ+1Yx|kMDZruW01Yxz`9)AetY11Yxy^5#7_rY11Yxy^5#6^rY11Yxy^5#6^rY11Yxy^5#6^rY1-KbcN/\"1O^K-"
    /* h */ "*E^Z<&      ,QsmF'      ,QsnI212.'\" ,QsqYPWZS\?*!,Qswh^amq]:$,Qsw`ED^vmG(,QsqO..PrqN+,QsnG(*LqsP,,QsmF(*LpsQ,,QsmF(*LpsQ,,QsmF(*LpsQ,*E^Z<&(A\\^E*"
    /* h */ "+GT>&       .TfI)       .TfK2154/'\" .TiWGJOSP@+!.TmcNCBN_[=&.Tm\\;*'4TfL+.ThN,! *JeR-.TfI)  )HfT..TfI)  (HfT..TfI)  (HfT..TfI)  (HfT.+GT>&  &>TG+"
    /* h */ ".N\\G+       3]pT. !!!   3]pV50673+# 3]s`KLV\\XE.\"3]vlXMQ_lbB'3]viK41EdoT/3]s^9%#5Zr\\23]qW1! 0Wq]33]pT/  0Wq]33]pT.  0Wq]33]pT.  0Wq]3.N\\G+  ,I]N."
    /* h */ "/PcT3!      4`yf:\"      4`yf=,241)# 4`yjMJX^YG0#4`zr_W]jsgF)4`zsX>:QpvW04`zlE($=hy^34`zg;\"!9ey`44`yf:\"!9ey`44`yf:\"!9ey`44`yf:\"!9ey`4/PcT3!!2TcP/"
    /* h */ "!$*=U``U=*$!%3BMUYYUMB3%)AUN911<V`H*&7D;(  1ZmQ-!%(&\"  1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       -LZD)"
    /* h */ "\"6UP0!      #=fa6\"\"\"!!  #=fb=055/'\" #=fgLFNSO=( #=glPACPcW3!#=hiD,);_a:\"#=gc9\" 0V`<##=fa6! /S_=##=fa6! /S_=##=fa6! /S_=##=fa6! /S_=#\"6UP0! +FO5\""
    /* h */ "\"6M@'       #>\\L,\"#\"!   #>\\O4266/%! #>^WDELQJ7& #>a`I\?ANZN1\"#>a[<+)7UZ:##>^P.!!-O]=##>\\K*  -O]>##>[K*  -O]>##>[K*  -O]>##>[K*  -O]>#\"6M@'  )CN6\""
    /* h */ "%;ZeS4\"     'Dm|e<$\"\"\"! 'Dm|hF542-%!'Dm}oYQUUG1#'Dm}q[Wena\?%'Dm}jG=RkhD''Dm|e:(:ZdD''Dm|e:#.PaD''Dm|e:\"+N`D''Dm|e:\"+N`D''Dm|e:\"+N`D'%;ZeS4\"(BQ;%"
    /* h */ "'@[V6#      )Joh=$      )Joh@,.0+%! )JokMFQUK8' )Jos_W^iiS4#)Jou\\DBXofB')JonJ,)AglH))Joi\?%\"9cmJ))Joh=$!7bmJ))Joh=$!7bmJ))Joh=$!7bmJ)'@[V6#!1RZ@'"
    /* h */ "+APVJ.      %0\?TR2        +GO2        +GO8286.$   +GO>CRWP8%  +GO82A[kU0  +GO2 -Qqb5  +GO2 -Qqb5  +GO2 -Qqb5  +GO2 -Qqb5 $6S[\?&-Qqb5 (>U[H,*E]Q0"
    /* h */ "&9ST7#      #6[c\?$       /Vb@'%%#!   /VeJ7:<6*\"  /VgRCHSU@(  /VeJ34IbT0  /Vc@%\":`\\4! /Vb\?$!8_]4! /Vb\?$!8_\\4! /Vb\?$!8_\\4!\"5[fE)&>ca;#%7RYD.+\?XV<'"
    /* h */ ",G[dgU2     )\?[t~g8     \"+In~g8      &Dm~lI8870% &Dm~tb^deQ0 &Dm~pZ_u|b5 &Dm~hEMp|b5 &Dm~g@Io|b5 &Dm~g@Io|b5\"+In~g@Io|b5)\?[t~g@Io|b5,G[dgU8\?[eQ0"
    /* h */ "/H_gZ=%     ,Lp~nF'     'Em~oH+$#\"! 'Em~sXB><2'!'Em~vcZabP4#'Em~rWOfvgC''Em~nJA_xqP.'Em~nI@_yuV1'Em~nI@_yuW2'Em~nJ@_yuW2+Jo~oMEbzvZ5-E]g\\E@UdbM2"
    /* h */ "1K`^C)      -MprO,      'EmrO-!\"!   &DmsT9595+\" &Dmu\\IP_]F,!&Dmu[BKhu`9#&DmtS28^xjA%&DmrP-2ZwlC&&DmrO-2ZwlC&'EmsP.3[xmD'-MquW7<`ypL-1K`bQ<\?Vd`J0"
    /* h */ "-F^aJ,      *HnwX0      $\?jwY4(*($! $\?jyaHEKG9(!$\?jzjWXfkX5\"$\?jzeHD_vi@&$\?jw[4/PqmH*$\?jwX0+LonK,$\?jwX0+KonK,$@jwY1+LonK,)Fmx^90OqpO/+D]cT;3H__H/"
    /* i */ "  !2N\\\\N1!    !/IUUH/!    !*<DE<*!    !2O^^P2!    \"9dyyd:\"    \";h~~h;\"    \";h~~h;\"    \";h~~h;\"    \";h~~h;\"    \";h~~h;\"    \";h~~h;\"    !4VggV4!  "
    /* i */ "  /ObeeaN/    1ShkjfQ0    ,DSUTPB+    .K]_^[J.    4\\twws[4    5a{~~{a5    5a{~~{a5    5a{~~{a5    5a{~~{a5    5a{~~{a5    5a{~~{a5    0QdggdQ0  "
    /* i */ "   ,EVUD+      )=JI<)      &1991%     !,DTTD+     !2XrrX1      3]zy]3      3]yy]3      3]yy]3      3]yy]3      3]yy]3     !4^zz^4!    !0OccO0!  "
    /* i */ "  -HXK/       *\?J@+       &050&       ,COD,       4[q^5       6c|g8       6c|g8       6c|g8       6c|g8       6c|i\?*'#    6c|qXK\?*    1Red]XH-  "
    /* i */ "  *BRH.       (9F>*       &4=7(       )=LC,       '6A;)       \"&)'#                                           \"$&''&$\"    '7BDDB7'    *BSVVSB*  "
    /* i */ "   #-BPB*     !#-\?L@)    \"(/5<\?6'    $1\?HPTE,!   #,7BWiW2!   !#%/Mj\\4!      )Ii\\4!      )Ii\\4!      )Ii\\4!    !!*Jj\\5\"  #+37\?WoeF4+#&4CKPYa]PC4&"
    /* i */ "  !2OZE+      !0MVC+     !&.9<2%     $0\?IH9'     $1JcgM,     !'@gsT.      \"9crT.      \"9crT.      \"9crT.      \"9dsU/!!  !&/Fiu^A4.&!\"*9M^cZNE9*\""
    /* i */ "  \"+BRF.\"     !*>MC-\"    \")19=7*\"    %3BMTN7%    $.=TlhF(    !#-KooJ)      (HnoJ)      (HnoJ)      (HnoJ)     !*IooK+!  !%.<VrsW<-%!\")8HVbbWH8)\""
    /* i */ "  !)@VN1!     !(=RK0!    !$)295(!    \"+7@F@-\"    #,:Md^:#    !$,Eki\?$      #=ii\?$      #=ii\?$      #=ii\?$      $>ij\?$    \")4LmnM5*\"  %2CR``RC2% "
    /* i */ "   0QeeQ0      2XnnX2    \"&2GSSG2&\"  '8GPSTQJ;(  )>TfopplT0  $,Cg|~~y]3    5b|~~y]3    5b|~~y]3    5b|~~y]3  !#9c|~~y]3  '5Ml|~~y]3  *AUafggcN. "
    /* i */ " !,F\\dZ>'    !0QluiG)    \"-DW]T;&    %4FPSK7%    '\?]klcE)    $<d{~rN+    !7`z~rN+    !7`z~rN+    !7`z~rN+    !7`z~rO,    %>f{~uZ=-$  (@ZfgcXJ8( "
    /* i */ "   \"4SaS8%     \"5UcU9%   &/4;HOG5%  \".CMS[`ZC*   )8AQjxpO,   !%)@f{sQ-     #;d{sQ-     #;d{sQ-     #;d{sQ-   !!%<d{tS.!  (4=Nk|v^>( \".EQW`fd\\I.\""
    /* i */ "  #4Rb]H-     $:\\njR0!   #)8MYVD,!   (8FQWVG.!   )<Rfpo]8\"   $-Fk}}h<#    #<g}}h<#    #<g}}h<#    #<g}}h<#   !$=h}}h>$!  '5Nn}}nO5'  +BUaggaUB+ "
    /* i */ "   !1KH-      !!0HF,    !%*.3;6'    \"-\?JMN@*    \"/COZeT1    !'/5He[3     !\"$:_Z3       \"9_Z3       \"9_Z3    !$'*\?b]9('$!&5CHVliRHC5&(>QW[aaZWQ>("
    /* i */ "    ,FI1\"      !+AD/!    #+05;7)!    (:HMRI0\"    &5@L_[8\"    \"%(7X]:\"       0T\\:\"       0T\\:\"       0T\\:\"    \"##2V]<%#\" &3<>HbgO\?<3&*@ORV]_XRO@*"
    /* i */ "   !3TcR1      !3VfT1    \"%(1@G=*    '8DHKMA+    ,EV_joZ3    (8CSp}d6    \"%(\?i}d6      !:h}d6      !:h}d6   #)-.Cj}h@-)#,CPQ]s}r\\PC,/K[\\_dfd^[K/"
    /* i */ "   )B]V5\"      +Ig_8\"     !'8JE.!   !)4:\?C<+!   #5P]bfW5\"   \"0FVgxh<\"   !$*7Ush<\"      ,Nqh<\"      ,Nqh<\"   \"(-8UskE/,(\"*\?OXhxt_SN\?*+FY^aed_\\YF+"
    /* i */ "   '@\\]A(      (EeeF)    \"%+;ML8&   !*:DINI7%   !0L^ekcD)   !*=NbwqL*    \"&2QrqL*      *KpqL*      *KpqL*   #*/8TssT8/*#+BS[ixxi[SB+,G[_beeb_[G,"
    /* i */ "  (\?X`aX@(    '>T]]U>'    %3AFGB3%    (>S[[S='    ,LlwwlL+    ,Or~~rO,    ,Or~~rO,    ,Or~~rO,    ,Or~~rO,    ,Or~~rO,    ,Ps~~rP,    *D^gg^D*  "
    /* i */ "   %;VXA.%!    %;WZC0&!    \"-<>4+%!  !%*4\?CA;.#  #+9Majj^A'  \"(5Qq~~pK*   \"*Ho~~pK*    'Fn~~pK*    'Fn~~pK*   \"+Io~~pK*  $/AZs~~pK*  %7N\\cgg\\@' "
    /* i */ "  !/La`K/!    \"4VmmU3\"    !+>MM=*!   !'1<CB8(!   \"-CZddT4\"   !(Bi{{f;#    \";g}}g<#    \";g}}g<#    \";g}}g<#    #<g}}h<#   \"+Fl}}lG+\"  %3I^ff^J3% "
    /* i */ "   #5QU>(    !!$4LP;'   !(17<BA3%   \"2KX\\_X@(   \"0GUarnL+   !%,4KmqN+      %@iqN+      %@iqN+      %@iqN+   #*-2JlsU7.*#,DRUbuxhXRD,/K\\]`eeb^\\K/"
    /* j */ "     -GO=(       ,CK:'       .IR\?)      !6_kO-      !8ftU/      !8ftU/      !8ftU/      !8ftU/      !8ftT.     !#;gsR.    $/:NhhH*    ':KSUJ5%  "
    /* j */ "    .IYZK/!     /K[\\L/!     .JYXI/!    !4[onY5!    !8e|{c8!     8e}|d9\"     8e}|d9\"     8e}|d9\"     8e}|c8!   \"&=g|x_6!  !*<SnufM/!  !.GX_YC1%  "
    /* j */ "    !1PaV<&   !!$6Uf[\?'   \"&.=PZR<'  !#(4HaldH*   !%+Cj}sQ-    !\"9g~sQ-      8g~sQ-      8g~sQ-      8g~sQ-  \"%'%;g}qO,  &6A\?MlubC(  '<MOT]WC/# "
    /* j */ "    +DZ_S9%     ,H^dW;%    !-EW\\Q8%    \"1QjpbA'    !2Xv~nG(     0Wv~nG(     0Wv~nG(     0Wv~nG(     0Wv~nG(  !$(9\\x|iB&  #1CTivpV6$  $7NZ_]O9(! "
    /* j */ "  !0L[[L0!    \"2N\\\\N2\"    \"1KXXK1\"    \"5XkkX5\"    \"8ayya8\"    \"8d||d8\"    \"8d||d8\"    \"8d||d8\"    \"8d||d8\"    \"8d||d8\"    \"8d||d8\"    !2SeeS2!  "
    /* j */ "     ';K\?)       &9G<(      !(:G<(      !+H^L,       +MhT.       *LgT.       *LgT.       *LgT.       +LgT.     !\"0QhR-    $-7G]bG*    '8HQTI3$  "
    /* j */ "   !(4@LJ4$    !%-4<;-\"     !\"#$$\"                                                                    !$$\"!   \"$%%)23*\"  \"-;AAGRN6$  $4KTTV[R8% "
    /* j */ "     !(<F4#    \"%(/\?E3\"   !&19@IG2#   !'4=FWY;$    #'+4Q_A%       )I\\A%       )I\\A%       )I\\A%      !*K]A%   \"##%3S_@$  !+8<>L\\W8#  \"1FNOSO>+! "
    /* j */ "     !-BE1\"     !#.>\?.\"     \")5BB1#     \"*<VZ\?&     !$5YfF'       .TeF'       .TeF'       .TeF'       .TeF'  !&($!0VcD'  $1=81>WX:$  #2CD@EI>+! "
    /* j */ "     ':QS=(    \"%-\?SS>(   !'1;GRQ=(   !)5ASggK,    #(2NptT.      (GntT.      (GntT.      (GntT.      (GntT.  !##\"*JosR.  %188>WnfF*  ':HJMWYG1$ "
    /* j */ "     !-GL6$    #&(2FH4$   \")5<CLH4$   \",:CNb_\?&   !%+/BejE'      \"7ajE'      !6ajE'      !6ajE'      !6ajE'   !\"\"$:ciB&  \"+7;=Of^:$  #3HPQUUD-! "
    /* j */ "     '@[\\B(     !(@[\\A(   \"*28@JG6%   %6JTZ`Y@(   $1@L_toL+   !$'2PrrN+      *LqrN+      *LqrN+      *LqqM+  !$&'2SsoK*  $2AFOdrb\?&  &:OVY^YD-\" "
    /* j */ "   (@W^\\L0!    )BZb_N1!    (@X`^M1!    +Kisr]6\"    -Ps~|e:\"    -Qs~|e:\"    -Qs~|e:\"    -Qs~|d9\"    -Qs~zb8\"   \"1Tt|sX3!  !*CbwvcE+!  !.I]c\\G0#  "
    /* j */ "    (>SXH.      (=QVG-      (>RWH.      +KipY3!     -Qs{b6!     -Qs{b6!     -Qs{b6!     -Qs{b6!     -Rs{b6!   \"%5Xuz`5!   );PhvpS/    -FX`_Q9&  "
    /* j */ "UggggggggggUg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gg~~~~~~~~~~gUggggggggggU"
    /* j */ "     +AE2#       );>/#       ,CG3$      !5]cA&      !8fmF'       8fmF'       8fmF'       8fmF'       8fmF'      !8fmE'    \")2GffA&    #1COUM4#  "
    /* j */ "    +BQN;'      *>LI9&      +AQN<'      1UmhK+     !4^ytR-     !4^ztR-     !4^ztR-     !4^ztR-     !4^ztR-    !#8`yrP-    $1KiueE)    ':P_[G1$  "
    /* j */ "    !(;NF,      \"*9H@+      %.;F@+     !%0F_W3!     \")Ekd8!      %Aje8!      %Aje8!      %Aje8!      %Ajd8!   \"$#(Dia6!   )68;O`P/    -@EFLG5%  "
    /* j */ "    !1N]N2\"     \"1M[M2\"    #)5ELB.\"   !&1D[eW9$    #*Dj|jA%     #=i~kB%     #=i~kB%     #=i~kB%     #=j~kB%  !$%(Bk|h\?$  #/<@RmpW4\"  $4GMTYN8'! "
    /* j */ "      #2B:'   !#'*,7C9'   !(069AG:'   !$+05CRE*     \"#&8SJ+        3QI+        3QI+        3QI+        3QI+  !$&$\"%;VJ+  #.8:6;LVB)  $2AHFHKB0$ "
    /* j */ "      %7G>)   \"&+-1<E;(  !$/<BCJN@)   #,7<\?OaQ.   !#&(,DcV0       $\?aV0       $\?aV0       $\?aV0       %@aV0   !!!\"+HcR.  $-468DW[C(  &7FJLONA.\" "
    /* j */ "     !/HRB*   \"(-/9KQA*   '8GLPWXE+   '9HNXjnU0   \").1Eiv[2      \":ev[2      \":ev[2      \":ev[2      #;evZ1  \"&((-EjtV/  '8DGM]ldF)  )\?QVXZTC/# "
    /* k */ "(BQ=&       +NaF'       +NaF'       +NaF'!'284+#+NaF+,@Y`R;&+NcK8H^kcJ3%+Nh^S`dWC/$!+Nnqkk_F1%  +NlleieS<(  +NfVHR^_M1$!+NbJ26DQRE3%(BQ='%,6EJ;&"
    /* k */ "-K^O1!      1Zta7\"      1[ub7\"!%*+&!1[ub7$*9C=.#1[ub;0AOM<+\"1[vgKHRL:+# 1[wsd\\N8(!  1[wxpdO4$   1[vpa_]G.#  1[ufGG[\\F/$ 2[ub:.BZ_M5%.L`R2#+@VU@)"
    /* k */ ")@G/        ,KS4        ,KS4  !'.,&!,KS4!#,>I\?-#,KS5%1DSO;*\",LW@:LTL9)\" ,MaZ\\bP6&!  ,NigeeQ5%   ,MbTITZJ0#  ,LW<+9PWF/$ ,KS5!&7PZI1#)@G0!!&9OO9&"
    /* k */ "+GN4!       /T^:\"       /T^:\" !&+*%!/T^:\"\"+;E<+\"/T^;&0DSN9(!/T_B9LUL9(\" /TfYY[H2%!  /Ulih\\>(!   /TgZW[N8'!  /T`C8KYS<)! /T^;&0GYWA,\"+GN4\"\"-ARK4$"
    /* k */ "1Re\\B(      7c|qM+ !!!  7d}rN,$*.,'\"7d}rO24ELD3%7d}sVDRc`L5%7d}wf_igR:*\"7d}{vtoW9(\" 7d}}{zpQ0#  7d}{srq]>(! 7d}vaZjnY=(!7d}rR@Slo[>(2Sf]C-6N_\\G,"
    /* k */ ">[gY:$      Ho~lB%      Ho~lB&%,11+$Ho~lC,7LXQ<)Ho~mJ@VjhQ6&Ho~r^`miQ6&!Ho~zuvpU5$  Ho~}|{oQ1\"  Ho~xoqtfH.\" Ho~pXYmufG-#Ho~lG<SnufH.>[gY:)5OaaO5"
    /* k */ "6W^E*       >isQ-       >isQ-!%,.,&!>isQ.'9KOB/#>isS6;Ve\\C,\">iv^MXf]D.# >izpilcE,\"  >i|xvtbA)!  >iznhomW9&! >iu\\JWmnU7% >isS49XpnU8&6W_G,'<WaYC+"
    /* k */ "6WeS1       >i|c7!      >i|c7!$+.-'\">i|c7'8KRG3$>i|d\?=YkdK1#>i|kU^oiO4% >i}vpsjM1$  >i}|{xc\?&   >i}wpsnS5%  >i|kV^rmT6% >i|e\?\?]roV8&6WeS2(=WbZC*"
    /* k */ "&\?[bL.!     )IowZ2!!!!! )IowZ3$*0/(\")IowZ62END1#)Iow]CLa\\C-\")IoygZcdL1$!)Io|vrlU7&  )Io}yvnU8%  )Io{ndhfL/\" )IoxaJVjaB+\")Iow[:\?^jY:%&\?[bL/.EXT;%"
    /* k */ ")CR\?'       ,OcJ)   !!  +NdJ) !%))$!+NdJ)\"+9\?7)!+NdK-/APJ6'!+NeQ>HRJ8(\" +NjdZYK3%!  +Nmog[C+\"   +NibWWM9*#  +NeQ=ERP\?,#!,OeM0/CXWC/#)DTC+$/ERK6%"
    /* k */ "2NbdP1!     3Zw{b7!     0Wv{c7&-32-%/Wv{c<6NZR@+/Wv|fIOhhS:(/Wv|n`dfQ7(\"/Wv}yunV8&! /Wv~|zs[<'! /Wv}uornU6%!0Wv|lY`rlP4%3[w|hIJiwjM/3PceV;8RdaN2"
    /* k */ "0J[N/       *Ed\\3       \"6][3!!\"\"\"\"! 4[[3#,8;8.$ 4[[4&<UYL9( 4[\\90EUN;-$ 4]cLJPD1%!  4^mac_F-\"   4^k[Yc[@)! \"7^cF<ReY<)\",GhhI4EgnZ@,3M__L7>Xc]K3"
    /* k */ "5N_eX:$     -EdxkC&     \"3YvkC'%((&# 0WukC-7BA6( 0WukE8LZP:( 0WvmMFUTA.# 0Wvsa\\ZC,\"  0WvyqmcE*!  0WvwhfiW:'!!2XvpSNbhS6%,AaxnMAZpjN23GZd]F;L_aR7"
    /* k */ ")\?H8&       &39/$       !##\"!!\"$%%$!     \")385.%     \",>D=2&   !#$'15.'#  \"(372-'\"    %5ELLA-!    &4>FUP6%!  !%*+1DNC2%!\")5<5,6O\\N7&#0CMB/1J[VA)"
    /* k */ "3HVP4\"      *8PX:\"       %@S:$'/10*# $\?R:'6KQH9( $\?R;,@URB3' $\?TD<IH8+$\" $\?[ZYU='!   $\?`db\\A)!   $\?[SLVR:'!  %@T@0CYR8&!'4O^K3<ZgT<+-@T\\Q=<R_ZJ3"
    /* k */ ")\?OB*       $8QJ-        .HH- !!\"\"!  .HH-\"(250(\" .HH-%5HJ<,\" .HH0-<D=/&! .IN@AA2&!   .LXRUL3#    .LWLPYH/#   .JN66OYE-\" $9SS8+>[^H2$)AUT\?-6O[S>)"
    /* k */ ")\?WW;%      $:_hE'       1YgF(\"###\"! 1YgF))495+# 1YgF+5LPB1$ 1YgI5BMD2'\" 1YjVNO\?+\"   1Ynda\\\?'    1Ym\\T^S7$   1YhK9M_N1\" $:_kN3=\\dL2%)\?X^K56M\\T>*"
    /* k */ "+BVM/       &<\\Y4        1UW4!\"$$$\"! 0TW4#,8;6,# 0TW4%9NOA1$ 0TW6.AJ\?0'\" 0U\\FHM:'!   0VdX\\Z=&    0VdPN[P3#   1U\\<2K[J/\" %;]`@-=\\bJ3&*AWYF37P]T@+"
    /* k */ "<Tc`I,      4SrvV/      (FmvV/!\"$$#!&DmvV/&3<;3'&DmvV0-JZR>*&DmvW6:SUB0$&Dmx`NTV@*! &DmzkdlbC*! &Dmyg\\ioZ;& (Emw]DPknU4#2QqybCA`vlN39Qae[F<OccT<"
    /* k */ "0Re`H+      5c|uU/ !\"#\"!5c|uU/$.8;3&5c|uU34L]ZD+5c|vZDRgfP6%5c|ziajgL2# 5c|}yws\\9%  5c||tqscB)! 5c|x`TgpZ:% 5c|uV>PmlQ2#5c|uU39YmfH+0Re`H,(<T]K."
    /* k */ "4MZG+       2UkT/ !\"##\" -PjT/\")4:8/$,PiT/$7QYO;(,PjX4,C\\XA0%,PmcHETVC,# ,PpqefiW;'  ,PrxpmnbD*! ,PonYP]kY9&!-Pl^=1HhjN2#2UlZ7);\\mbG-4M\\P7*4GWZJ3"
    /* k */ "3Ma[>&      /ProH(      )IooH)\"$$$\"!)IooH*(5<6+#)IooI,3LRC0$)IooK4@OF3'\")IoqTJUL2#  )IoucajX6#  )Ioub]ljL-! )IorRCYqeA(!/PrrQ7Hlt\\=)3MaaM6<Vd[G1"
    /* k */ ";Vd[\?'      9_yoI)      1YwoI)!\"##\"!1YwoI*)5;80%1YwoI,4NWL:(1YwoJ2\?RL:,$1YwqTJUN4$  1YwudelY6#  1Ywvd`mjN0\" 2YwrTCWngH-\"9_yrR8EgudF.;VdbP:<Uc`O7"
    /* k */ "    !(:JI:+#  !$*8KSJ8*#!#'1AMNC4)#!&2<JZWB0&!  .I[fn\\9%!   2Xouxf@&    0QfilfL0$!  (9DEKVVD0$  \"%((,@\\]B)      !0N\\N9-$     %2ANWI-     !\"+AVK."
    /* k */ "+HT<%       /VeF'       /VeF' #)/,%!/VeF'#/BJ=*!/VeF,2HVN7&!/VfL>MWL6&! /Vk^[dT5$   /VoidhV6$   /Vl[KV_L2$  /VgJ09T^K0# /VeF(&;W_J0#+HT=&!(=RO8%"
    /* k */ "/ObR2!      4_xc9\" !!   4_xc9#&.1,%!4_xc:,=OO>*!4_xeEE^fV:'!4_xm]dm[=)! 4_zxtvkI+!  4_zxqsmO/\"  4_ynX\\neD*! 4_xeA@`p^;& 4_xc9-HhoV6$/ObR2$1L^X>("
    /* k */ "/PbQ0       4`xa6!      4`xa6!#+0/(\"4`xa6%2HTI4$4`xa;5Od`H/#4`xgNTgbH0$ 4`ysipoS1#  4`zxqsqX5#  4`yoZZliK.\" 4`xe@:XndD*!4`xa7(\?aq^=&/PbQ1\",E\\[C)"
    /* k */ " 1SU3        7ef9!!$''\"  7ef9#(3B>*  7ef9+>NXM/  7eh@:Y`N;)  7epYR_V8&\"  7eyrh[H.!   7ezul_K.    7es_YbW8'\"  7ekGAZ^M:)  7eg;/EV_R1  1SU3%.\?UO0 "
    /* k */ "\"5UT3!      #<fe:\"  !!  #<ee:\" %-,% #<ee:#(7F@,!#<ee:+>NN>*!#<fiG@RP:*# #<frc[P:'   #<fxqfM2$   #<fr^WVF.\"  #<fhD>UYA,# #<fe;,ATVC,!\"5UT4$*=QJ0\""
    /* k */ "$8H6#       $>T>$       $=T>$ \"&+)# $=T>$\",<C6' $=T>&-BRJ3$ $=TA3CRK6&! $>YSPXK3%!  $>_ba`G,!   $>\\WNUR<(!  $=VD0=PP;'  $>U\?&)=SR<(!$8H8$\"+@PF.\""
    /* k */ "#8PE)       $@_Q- !!!!  $@_Q- #*/+$ $@_Q-#.\?F:)!$@_Q0/DTN8'!$@`U>HWP<)\" $@ddZaW;(\"  $@gojkX7%!  $@egX]^I1$! $@aW;\?U[H0$ $@_Q.)\?Y\\E,!#8PE*\",ARI0\""
    /* k */ "(A\\U4\"      *Lpg;\"      *Lpg;\"#*0-&!*Lpg;&2HPA-\"*Lpg\?5ObX=(!*LpkOSe\\\?)! *LquiniI+!  *LqyqrkL-!  *Lqr\\[ja\?'! *LpjD=ZkY7$ *Lpg<+BbiO1\"(A\\U4$.HZQ6$"
    /* k */ "+EY[F*      '<YjS.      !+JeS.       (GdS.#,560% (GdS.'=PRC+ (GdS/*9DC6' (GdS8::/(#! (GeXIVN1#   (Gg]N\\\\E/$!!*Jg\\ACUYF/#$3SlcD5Id_B)%6N^^I3\?X\\G,"
    /* k */ "';SR6\"      $6W_=#       ,O]=#!!\"!!  +N]=#&040(\" +N]=%0EJ=-# +N]>,:F\?0&! +N_IBH:)\"   +NdYXY>&    +NeVP\\Q4#   ,N`E5K\\K/\" #3VbD+9ZbJ1$%8QXC,/J[R;("
    /* k */ "0J`]C)      +JorO,      %AkrP, !\"\"! %@krP,%/73)\"%@krP--GTF0#%@ksP2:PP;)!%@ksWGSS;&  %@kweak^;%  %@kxg`lkN/! %AkuYFWmdC)!*IouW9Bdr_\?).H_bQ86Pa]H/"
    /* l */ " \"'9WffT2!   !%=g}}e9!    !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}f9!   !%=g}}g=%!  \"':WffW:'\" "
    /* l */ "  /OcggcO/    5_z~~z_5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    5`z~~z`5    /PdggdP/  "
    /* l */ " '7HVbY:$    $.;SqlC&     !(EmlC&      &CllC&      &CllC&      &CllC&      &CllC&      &CllC&      &CllC&    !\"(EmmE(\"! !'1=UqqU>1'\"\"+;KWbbXL=,#"
    /* l */ " &7IRK6%     $/;@<.#     !#$%$\"                                                                      !$$!     !\"\"'01(#!  !&.3<JL\?/$  !)7@HSVK7& "
    /* l */ "$,=UcU2     $,>^vf8     !$2Tqe8       -Ppe8       -Ppe8       -Ppe8       -Ppe8       -Ppe8       -Ppf;\"     !/QqjF/*(%!!$3Tqq]OG;0%\"&3I\\a^ZP@2&"
    /* l */ " %3DNX`P0!   #*3>Wpa6!    !!*Jla6!      )Ila6!      )Ila6!      )Ila6!      )Ila6!      )Ila6!      )Ila6!    !!*Ila7!  \"(16>VqiG1(\"$0\?IOXb_P\?0$"
    /* l */ "!);HPVI-     %-5BXS1        /OQ1        /OQ1        /OQ1        /OQ1        /OQ1        /OQ1        /OQ1        /OQ1    \"(/2>WZC62*#$0<CISVPJC4%"
    /* l */ " &8N_fgg^D)  $-Dg{~~sP-   !5_z~~sP-    4^z~~sP-    4^z~~sP-    4^z~~sP-    4^z~~sP-    4^z~~sP-    4^z~~sP-   !5_z~~sP-  $-Dg{~~sP-  &8N_fgg^D) "
    /* l */ " &<Xeg]A(    $<cz~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL*    !6_y~qL+    $<cz~tX;+#  &<XegbWH5& "
    /* l */ " &6GUagcQ5$  $.;Ro}ya<%   \"'Bj}ya<%    %@j}ya<%    %@j}ya<%    %@j}ya<%    %@j}ya<%    %@j}ya<%    %@j}ya<%   \"(Cj}yb=%  %0>Tp}zfB(  ':MYbgeZA) "
    /* l */ " \",E]gf[\?'   !,Mq~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)    )Jp~~pJ)   !,Mq~~qM,!  \"-E^gg^E-\" "
    /* l */ " %3J^bL.     \"+Gkw[2      #;fw[2      \";fw[2      \";fw[2      \";fw[2      \";fw[2      \";fw[2      \";fw[2     !#;fw[3!!! !%-GkxcC3,%!\"(6K^d[MB6(\""
    /* l */ "&;R`U5\"     %3Khe<\"     !$6[b<\"       0Xb<\"       0Xb<\"       0Xb<\"       0Xb<\"       0Xb<\"       -NZB-#      '7HQH2('$!  !%9]fRGB3%    0Q`ZWP;&"
    /* l */ "+G\\bd_F*    +DVaoqS.    #+0>^nS.       0WmS.       0WmS.       0WmS.       0WmS.       0WmS.       /VmV1!      ,OlbD40+#   '@_ld\\VD+   \",BX`a\\G+"
    /* l */ "&9JS[T5\"    %1=H_a=\"    !#%0P]=\"       +M\\=\"       +M\\=\"       +M\\=\"       +M\\=\"       +M\\=\"       +M]\?$     !!+KaK0'%#!!#%,D^^OE>1%!$'+4FUXUL9&"
    /* l */ "%6JT[[D)    #.:F[iP,     \"$-LdP,       )JdP,       )JdP,       )JdP,       )JdP,       )JdP,       )IcP-       'EcV4%$\"   !&<Z`NA:.#  \"%.BRVSJ6%"
    /* l */ ")@RY_e]C(   '7CNdxrO,   !%'4WurO,      /TurO,      /TurO,      /TurO,      /TurO,      .TurO,      -RsrO,      +LnrS2'%!   '=]mbMC7'   \"*=U\\XR@)"
    /* l */ "+EX_dbM-    )>O_tx[2    \"(.Fkx[2      #>ix[2      #>ix[2      #>ix[2      #>ix[2      #=ix\\2      #<gx^5!     \"8`veB/,(\"  !/Nkn^RM>)   $5N^_\\XE+"
    /* l */ "  \"0La`I,     !2YwvX0      0XwwX0      0XwwX0      0XwwX0      0XwwX0      0XwwX0      0XwwX0      0XwwX0      0XwwX0     !2YwwY2!    \"0MbbM0\"  "
    /* l */ " #.<J\\Z=&    \"'.DimG(      !7dmG(      !7dmG(      !7dmG(      !7dmG(      !7dmG(      !7dmG(      !7dmG(      !7dmG(    \"'.DipQ4(\"  #.;J\\`Q\?/# "
    /* l */ " #.@P`V5\"    !'3Lni<\"      $\?ji<\"      #\?ji<\"      #\?ji<\"      #\?ji<\"      #\?ji<\"      #\?ji<\"      #\?ji<\"      $\?ji<#    !(3LnmI2(!  #/@Q`_O\?/# "
    /* l */ " ';MU\\S5\"    %1;Iaa<#    !\"#2V^<#       /T^<#       /T^<#       /T^<#       /T^<#       /T^<#       /T^<#   !#$$2V`\?'$#!'5>\?IbiRA>5'+CQRV]`XSQC+"
    /* l */ "!2TfggbK-   !2Tit|xY1    &1CbyxY1      1YxxY1      1YxxY1      1YxxY1      1YxxY1      1YxxY1      1YxxY1   '27CbyybC72'7Veit||tieV77WffggggffW7"
    /* l */ " +FZ`dbM.    *AR^pv\\3    #).\?bt\\3       3\\s\\3       3\\s\\3       3\\s\\3       3\\s\\3       3\\s\\3       3\\s\\3   $+//\?bua\?/+$.HUU^pzo]UH.0N^^`dfc`^N0"
    /* l */ "#4N\\`e]B(   \"0FTcvqM+    $*2LoqM+      &DmqM+      &DmqM+      &DmqM+      &DmqM+      &DmqM+      &DmqM+   #*-3LosT6-*#,DQUcvxgWQD,/L[]`eea][L/"
    /* m */ "-.054-)/55.$JLLWXI>IY\\L0]`RRZ]SOUa]\?]Z=3E_Y=6H[NWJ+%<YN/%5SWSA%#:SC(!+JXS@%#:P>% (FWS@%#:P>% 'FVS@%#:P>% 'FVR@%#:P=% 'EVE8$\"3C6# &<H,(!!','! \"*-"
    /* m */ "566<>5+0<>5'PWSX^TBEU]Q5ZeTN]hZIK]aFSZB4IjeB6PgVML4)\?ed>/MobKG/&<cc</NrgKG/&<cc</NrgKG/&<cc</NrgMH/&<cc</NrgRK0&<cc</NrgLE,%6VV6,EaX40%\"*77*%0=8"
    /* m */ ";\?=ADA65>E\?/X`USY]TMQZZEelN=F\\fVCFYTgjA'0QeP/*ETfi>$-M^G*\"<Qfi>#-L[C(\";Pfi>#-LZB(\";Pfi>#-LZB(\";Pfi>#-LZB(\";Pfi>#-LZB(\";PZ]9#*EP<&\"7H>\?-!%38.#!+4"
    /* m */ "236\?>2).:@8*LPKPRJ@ALTP<]_F=GWVH=CTO]X5'5TY>),IUWI*\"/LO4\"$\?RQ>$ -FG. !:OO9! ,DD, !9ON9! ,CC, !9ON9! ,CC, !9ON9! ,CC, !9OG5! *>>* !5G3*! %//% !*3"
    /* m */ ",-/41)%+34+#JOT]WC:I[]J/`lddgaZ^chbDchLASjgQALcW[S2(\?a\\:'5Z^SC'#8YR0!/U]Q\?$\"7WP. .T]Q\?$\"7WP. .T]Q\?$\"7WP. .T]P>$\"7WP. .S\\C6#!1HC+ *EL+'! &-+$ #-."
    /* m */ ".0/56.$$/72&NUNQUL96ETP:bmXIQ^XJCJYPdjG.7VcL0/JTca8\")H]D&#:Lc_4 %BY@$ 4Hc_4 %AX@$ 4Gc_4 %AX@$ 4Gc_4 %AX@$ 4Gb^3 %@X@$ 3FQN. #8J8$ .<21% !)0)! $*"
    /* m */ "-.087-&+68/%JNMXZJ<ETYM5^eTP\\aYROV]H`_>0BaaE1:US[P-!3WX5\"+LVXJ) 1QQ0 )IXXI) 0PP0 )IXXI) 0PP0 )IXXI) 0PP0 )IXXI) 0PP0 )IXK@' -FE, '\?K1-# %//% #-1"
    /* m */ "+-+,/,'(-/*#HQKNUOACPUF/`qhelmb_hpcAgygWatr_ZjoRguW>NppO@Yq^grN2FmlC3QregqL1Dlj@1OrggqL1Dli@0OrggqL1Dli@0OrgblI/Bge=/LmbLR;*6ON4*=SL-/(#'..&#)/-"
    /* m */ "042243-+050'Q`YUZ\\PGQ\\T<ezo`cpna\\elUg|kMLjxeINkbg{c;;dv\\7<ddgz^46brT/5acgy^35bqR-4`cgy^35bqR-4`cgy^35bqR-4`cew\\34`oP-4^aQ^J-.MXB).LN04.$%/2+#$//"
    /* m */ "),)*0/'$)0/%DMDANP\?6>ML7\\n`S^iaSMWaOfyfMRjr^EFb^gy^;=^mS36\\agxZ3/RcH)1Y`gxZ2,N_D'1Y`gxZ2,N^C'1Y`gxZ2,N^C'1Y`csW1,KZA&0V\\NZF,)>H6$+EI05-$#+.'\"$,/"
    /* m */ ",-)+0-%%-1-$HOGKVO<;MXM4`pebkmaZcnjMgzhU]rtaUcs_gwZ<HlsS=PqfgsQ1\?inI2HnfgsP0\?imF0GnfgsP0\?imF0IoggsP0\?imF0IogcnM/=eiD0GkcNV\?+4OR9+;TN/2*#&/0($)1/"
    /* m */ "774<\?7.2<A9)T[PPXUIGOXS7enSBQhdM\?M_IfkB)\?iiA(<aZff9!8ff9!8dcff8!8ff8!7deff8!8ff8 6ceff8!8ff8 6ceff8!8ff8 6ceff8!8ff8 6ceYX4!3YY3 2WX;;) );;) ):;"
    /* m */ "675<@8+-:@9+TYOQYVFDOYXAdlSBMdcQCJ`WdgB*9`hG+1T\\b^6\"4]a:\")HWa[2 3[^7!&DTaZ2 3[^6!&CTaZ2 3[^6!&CTaZ2 3[^6!&CTaZ2 3[^6!&CTTO. 0PR2 %<J85& '67( \"-3"
    /* m */ "114==1',:\?6(MPMVZN>CRZT;_cMEQ_ZNFL[O_\\9)8Z_C,1PWZO-!0QU6\"(GVWI) .LP2!'EVWH( .KO2 'EVWH( .KO2 'EVWH( .KO2 'EVWH( .KO2 'EVL@' +CF. %>K4/# %01& \".4"
    /* m */ "@KKKK@05FKK@\\pleh_HK\\bhZf|mYand[UQa`coV@Rrs_E:R\\^\\;2OruX71O[\\Q.-OrsQ.-O[[O,,OrrO,,O[[O,,OrrO,,O[[O,,OrrO,,O[[O,,OrrO,,O[RH**HffH**HR;5&&5FF5&&5;"
    /* m */ "25--52+05-$ U^MM^YHS^L1#gwiiwsfmvhH*gxllx|skprX1gs[Vk{oY`sc<gpN=SskOXsqRgpK1DmkOXt|cgpJ.AkkOXu~ggpJ.AkkOXu~ggpJ.AkkOXu~gU\\@+9YYCK`gU25+$)44,/682"
    /* m */ ",1-,20'&.3,$KZPOZUC@R\\K/avlforhajte\?g{jX`uwf^mqSgzaCPqtVHbw`gz^=KqqM\?_zfgz^=KqpK=_zggz^=KqpK=_zggz^=KqpK=_zgfy^=KppK=_yfUcN6@\\\\@6OcU160(*44*(061"
    /* m */ "252451.1560&R_YZ]VQV_`O2exmioqnmrud>gxbUfwsfcpnMgrPA^tgLKet^goH:[qZ88[vfgnG9[pU13WvggnG9[pU13WvggnG9[pU13WvgelE9ZnT02VseRW;2JYF,-F\\R23)&.4-$$-42"
    /* m */ "/2.052))160&OZQV`YGFWaU9dvnlttjelupPg{l[cuweYfu_gw[@NpsS=RqegsQ4FnoH1IofgrN2FnmE/HnggrN2FnmE/HoggrN2FnmE/HoggqN2EmmE/HnfU^B.<ZZ<,>[U36,%*55*$+53"
    /* m */ "+.**.+'*..*#GPFFOH9BQRC+Qf`X[WKO[bS1>`gRCMWG\?QR33VZ>,@XA.FO33QJ.#:UA.FO33OF) 8TA.FO33OF) 8TA.FO3\?ZP4+C]O@RZ>Qh_E=Uic^ehQGUO\?:JUTTTUG+/.)(,/////+"
    /* m */ "/2..220131*#NVJISVQRWS\?)`gQHUb]TX^K-^^A1;VT;<TN/[Q2$0OO00OO0XI*!0OO00OO0WG( 0OO00OO0WG( 0OO00OO0ZP0':WR44RW:_bC7PfX;;XfPPYC9N[L88L[N03,)04.((.40"
    /* m */ ".22220++/,$ HZZVURGBJD/\"Llp^W_^RML\?*=fnM>TaN8CK25bkD3KV>+>O55bkD3HK2&>O55bkD3FG.$>O55bkD3FF-$>O5=flH;NM4+EV<LlkQL\\[C;ScLHZTGHTRA<MWH.20-.11,*/2."
    /* m */ "-,/50%%05-$ BCHSJ3/ERE/#AMMLNE5<JL@*0@;2DP7&1GL1$*('AT8 )FO3   %AT8 )FO3   %AT8 )FO3   %AT8 )FO3'(%*FX=%.KT8@E8:WgO6\?[eJKQ\?@VaQ=DY`N25--584,/682"
    /* m */ "-1.,.-)*/.'\"CQMGJJBBLM;'@X`SOZYNO[O//J[H<Q[E<UY6(CR:.FP81S\\:(CP6*AI2/S^;(CP6*AH1.S_<(CP6*AH1.S_<,HT;/FM64Vb@5R]F<QXDB\\gK5JQC<IOCANUE'/0,*.0-,/1-"
    /* m */ "./,/0*&-0*\" FOHILD;BKA-!IaVGPZOBIN:%@\\N3A\\P25G='=UC)9SF*-A<(=R\?'7N@',@;(=R>&6N\?&,@;(=R>&6N\?&,@;(\?TA)9PB)/B\?+H^L7EZN6;OO;GVJ=GTL=@ORC/40,031,-24/"
    /* m */ "&'&'(%#&(&\" ;B;=A939A:*!M_SLUWKGQR;%IdU\?McV=FZI*C]H-@_O/:YM,C[B(=[I*9XM,C[B(=[I*9XM,C[B(=[I*9XM,I`I1D`O2\?]U5M`P=K_Q:E\\ZC;F\?7<E>38CE:&)(&'('%&()&"
    /* m */ "*+)*,)$',*$ <F@>C@58BB2$@YSAFRK\?CND+7WQ35QS81HL13QH*,JO2'@K23OD(+FK0&>J23OC(+EJ0&>J23OC(+EJ0&>J26QE*-HL1(@L5>WK26OQ90GT>>MD48HI94CM\?,0-(*..*(-0,"
    /* m */ "*+'')&\"%*(\" AH\?\?F>29E@-\"H]XOUYMHSU@';XV>C\\X\?>PI-2MG,0MM1*BF.2I@',CC,'=D.2I\?'+AA+'=D.2I\?'+AA+'=D.;RG05JJ52GN8I]R@FXWFCT[GAMF;@KJA\?HM@*-+)*--**,-*"
    /* m */ ")*)+.*%(.,% =GCDKE:>KH5$C][MR[TJOXI,:\\Y;=Z\\\?8QS35VN-0RU3*IU75TK+/PR1(GU85TK+/OQ1(GU85TK+/OQ1(GU88VM.2RS4+IX;B]T:=XZ\?7P^EAQK=\?NO@;IRC-1/+,00,+.1-"
    /* m */ "+/...-++./*#ETSOONGELQF/Nkm\\W`_WV`^@@hnNAXiWCOcO5bkD3QkU5AdX5bkD3QkU3@f^5bkD3QkU3@g`5bkD3QkU3@g`@hnM@YnZ>KlbNkkXScl]NZm^ETPHIQRIDMTH+/-+,..++-/+"
    /* m */ "&(((('%&('#!<GHFFA9<D@0#Nhlc`aVR^_C)GnwaZlgQ[lW2>jqRLkkKPnd:=inKHkkHKni==imIHkkHImi=>jmJHlkHJmj>GnqUSopSTpnGNhi\\Ygi[ZghN<GGDBFGDBFG<&((('((('((&"
    /* m */ ")*(,/,(+/.)#CG\?GPLBCNN=)\\fUUei[S]dP.fpSH_o_HMbW2gmF8WlV67TV4gk@3UkQ//MU5gk@3UkQ//MU5gk@3UkQ//MU5gmE7VlU54RZ:dpRAWm`FE]fJP^O\?HYWIGU[J162,.4520461"
    /* m */ "')(&((%&(%! :EB<@B;:@9)!C[^NSaYOUS:%5VdNMkiNR_H)+MaJFjkHKaN,+MaJFjjFJcQ.+MaJFjjFJdU1+MaJFjjFJdV25VfSPnnPSi];C[dZXggXZe_G:EGEDGGDEGF;'))))))))))'"
    /* m */ "#$$#$#\"\"$#! 6=97;:1198,#MbYNV]PFQXC(PnbHRneIOhX0KiZ8CkhADh^3KhV2>if>Ch^3KhU1=hf>Ch^3KhU1=hf>Ch^3Pk[=GkhEJkd<MbYGMa^HL`^C6\?<79><57>>4#%$$$$$#$$%#"
    /* m */ "$%$$&&\"#&&\" 7\?=;A\?44@\?0#JcaTYaULW_K,FmlOPliMNh^5>ig>@hi@=de:>he:<gf:8cf;>hd:<ge98cf<>hd:<ge98cf<DlgADjhA@fjBIeaIKcbIH`dH;GD;=ED<;DF:')(''((''()'"
    /* m */ "674;>6/3<9-#RSIV`SAHZW\?']YDNb_GBVaJ+[Q25T^B.\?XJ+[O,,O]<$3LC)[O,,O[9!/E=([O,,O[8 .C<'[O,,O[8 .C<'\\S1.O^\?&1HE0_]>3OgV89V^HTYB3F_[@:TdQ7:1)0==0,9A9"
    /* m */ "9A9,04(  $04WfQ8@K7%!)FOagJ28JI7&,O[\\U4%&<VI*,O[[O,  8[O,,O[[O,  8[O,,O[[O,  8[O,,O[[O,  8[O,,O[\\U4%&\?^O,,O[agJ28VgO,,O[WfR8@[_F))FO9A9,0==0$$04"
    /* m */ ".21241-042,$GUOLSSKJPRF.MbTERf_KGUV9BZE.>fd<-DW@>T<#7ee8\";VC>R9!6ce8!8UE>R8 5bd8!8UE>R8 5ad8!8UE\?S9\"7ce9\"9VEI^E.CijD.E`MIYH7E]]F7HZJ171,0660,171"
    /* m */ ",.+.1,'+2.% AKEHPI=BOK5$D[TIR[TIOWG+9WN5<WW;7NP25QE)0MN1)FR65OA'-GH.'DS75N@&-FF-'DS75N@&-FF-'DS77PB(/HH/)FU9C[M5<TS;6P^EFWM=BRQA=NXG052-/44.-250"
    /* m */ "B]geQ00Reg]BNpujXBBYjupNNmbEF\\\\EEbmNBXK/<ii<3YkN+3.&<ii<3YkN   \"<ii<3YkN   \"<ii<3YkN   \"<ii<3YkN   \"<ii<3YkN   \"<ii<3YkN   \"<ii<3YkN   \"5WW5.KXB"
    /* m */ "UggggggggggUg~~zqqzxllxgg~~qVVqlIIlgg~~kEEkg88ggg~~h<<hg88ggg~~g88gg88ggg~~g88gg88ggg~~g88gg88ggg~~g88gg88ggg~~g88gg88ggg~~g88gg88ggUggU22UU22UU"
    /* m */ "E]bbdc[[\\K0#Rmhdrq]Zd[D1RfPGegC;N[ZDRcE;`c9(8RcORcE;`c8\"+HcQRcE;`c8 'EcRRcE;`c8 'EcRRcE;`c8 'EcRRcE;`c8 'EcRRcE;`c8 'EcRRcE;`c8 'EcRER<4PR2 %<RE"
    /* m */ "JWRW^XU[bX;(XdT^rpb]inX<X^CHdp^GXroRX\\9/Gd[@QtxZX\\5\"6[Z@QtxZX\\5 3ZY@QtxZX\\5 3ZY@QtxZX\\5 3ZY@QtxZX\\5 3ZY@QtxZX\\5 3ZY@QtxZX\\5 3ZY@QtxZJM0 .KK8E^bL"
    /* m */ "FXTUXQJMVYP;Sh[T]c_WV]_HScJ9GabI:H^OS^=&8\\\\9&;]RS]9!3YX3 7]TS\\8!3YX3 7]TR\\7 3YX3 7]UR\\7 3YX3 7]UR\\7 3YX3 7]UR\\7 3YX3 7]UR\\7 3YX3 7]UFM1 .JJ. 2NG"
    /* m */ "FKDN\\S>=MXVBU_QRdjYLO\\eSVaK\?TokN:C\\UVZ=1MppL,4TTTT3,KppK*0RTTR0*KppK*0RTTR0*KppK*0RTTR0*KppK*0RTTR0*KppK*0RTTR0*KppK*0RTSQ0*JnnJ*0QSDD,'>YY>',DD"
    /* m */ "Uggf^LDTdcN.g|vqojejrs]5gvaR\\rq]Wb\\;gqO6GmmI;Q^EgpJ.AkkB0JeTgpJ.AkkA.JmbgpJ.AkkA.JpggpJ.AkkA.JpggpJ.AkkA.JpggpJ.AkkA.JpggpJ.AkkA.JpgU\\@+9XX9+@\\U"
    /* m */ "LZRV`[OR`cR7[smiqvoiiolP[qbQ\\ru]HUlZ[kN6FgpR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZ[iG/\?boR5HiZLV>+8R[E0>VL"
    /* m */ "Mbdb^RIR^cS3\\xsdfnj``mgD\\wfHQqqQ\?SiU\\va=GnnG+=d\\\\va=GnnG(8a\\\\va=GnnG(8a\\\\va=GnnG(8a\\\\va=GnnG(8a\\\\va=GnnG(8a\\\\va=GnnG(8a\\\\va=GnnG(8a\\MaQ6=[[=&2QM"
    /* m */ "MYSY^RGMZY@)\\rh_emh]^g\\<\\r\\AJhnQ\?SfP\\iF*5XdE*=cZ\\b:\"-L\\A&8a\\\\a7 *HW>&8a\\\\a7 *HV=%8a\\\\a7 *HV=%8a\\\\a7 *HV=%8a\\\\a7 *HV=%8a\\\\a7 *HV=%8a\\MQ2 (>H6$2QM"
    /* m */ "DLHSZK>FW[H.UfZVbf[RWha>WjS=LhaB<ZhKU`B,\?aZ4-QjURS4&<_Y2,OlYQO/$<_Y2,OlYQO/$<_Y2,OlYQO/$<_Y2,OlYQO/$<_Y2,OlYQO/$<_Y2,OlYQO/$<_Y2,OlYDC,#5OJ.)CYK"
    /* m */ "BNLT^VHKY]K0Ukb[fog[[idCZq\\DQmjL@\\lQZoU5@b^92UnXZoT06ZX3/ToZZoT/3WW2/ToZZoT/2WW2/ToZZoT/2WW2/ToZZoT/2WW2/ToZZoT/2WW2/ToZZoT/2WW2/ToZL[G+.II.+G[L"
    /* m */ "HTNV^QBK]]G.WmfcllcafmcDXn]ITlmUGXjSXjL0=`cA,CdWXgG)4XY5#:]VXgG(2VU2!5YUXgG(2UU2 3WTXgG(2UU2 3WTXgG(2UU2 3WTXgG(2UU2 3WTXgG(2UU2 3WTJU=&-HH- .IG"
    /* m */ "APPX`UGN]_K/Ske_iog^`kc@WmY@MnmN\?VhNWhJ,;fg=+HfUWfE'7bd9(DeWWeD'6ac8'CeWWeD'6ac8&CdWWeD'6ac8&CdWWeD'6ac8&CdWWeD'6ac8&CdWWeD'6ac8&CdWIT;%0QR2%:SI"
    /* m */ "Ugfcbc_X[X@*g~yjeqqejo[@g~sTJcjYast[g~qL>]bKVt~gg~qL>\\^ANq~gg~qL>\\\\>Lq~gg~qL>\\\\>Lq~gg~qL>\\\\>Lq~gg~qL>\\\\>Lq~gg~qL>\\\\>Lq~gg~qL>\\\\>Lq~gUg\\A7MM7A\\gU"
    /* m */ "E]bbdebb`M1$RmhdrsdergK4RfPGehGJlwhIRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRRcE;`c;>j~tRER<4PR47Wg_E"
    /* m */ "IVVVVTLHPR@)`vvvvtlgpoR.g|vnnuytqp];gydJJdwlYalTgvX33Wn[EXudgvW00TfP=WvggvW00ScL<WvggvW00ScL<WvggvW00ScL<WvggvW00ScL<Wvg`oR..O]G9Ro`IR@))>G90@RI"
    /* m */ "Laede]LM]_M5ZxytvvjfotiJZxrbhwvd_otWZwiNYuuXMhvZZveGTssSGevZZveGTssSGevZZveGTssSGevZZveGTssSGevZZveGTssSGevZZveGTssSGevZZveGTssSGevZL`T=F__F=T`L"
    /* m */ "Ub[_cWHQbdT6gzsrwtjjtzoNgxh`mztdeux^grTG^wrYYr}egnH8SsnTUq~ggnE2MojNSq~ggnE1KmeJQq~ggnE1KmdHQq~ggnE1KmdHQq~ggnE1KmdHQq~ggnE1KmdHQq~gUZ<-AYS>D]gU"
    /* m */ "NUT]\\I=I\\\\D*bqkori^duuX2fyh^owiamwe@gy^NiyaGRmqTgx[Igx[59`wcgx[Igx[22[xggx[Igx[22[xggx[Igx[22[xggx[Igx[22[xggx[Igx[22[xgevZHevZ22ZveR_J=R_J--J_R"
    /* m */ "L[WX`\\LL[cV;^usnrunkqwqS`zta`s{nbkv^`{pPMmx`L]s``{nKGksR=Uq``{nKGkqL8Sq``{nKGkqL8Rq``{nKGkqL8Rq``{nKGkqL8Rq``{nKGkqL8Rq`_zmJGjpL8Rp_NbY\?=V[A2E[N"
    /* m */ "FTQU_XIM]aO3YqpouulkrxkG\\xqbgwwf`ptU\\veGOprRGduZ\\u_;EloI=^u\\\\u^:DloI<^u\\\\u^:DloI<^u\\\\u^:DloI<^u\\\\u^:DloI<^u\\\\u^:DloI<^u\\\\u^:DloI<^u\\M_N3;Y[\?5N`M"
    /* m */ "DNKVbZJM^`J0UkimwvljrwfCYtk_kyve`prQYq]H[ulKEesUYoV>Urc97atXYoU=Uq_56atYYoU=Uq_56atYYoU=Uq_56atYYoU=Uq_56atYYoU=Uq_56atYYoU=Uq_56atYK[H6G]P/0Q_K"
    /* m */ "=>;DK@05FF5&VXNZh]DEXYH3^[DH_dNADGOI\\R2.DPA0)1OX[O,#-1+$!,O[[O,!\"\"!  ,O[[O,      ,O[[O,      ,O[[O,      ,O[[O,      ,O[RH*      *HR;5&      &5;"
    /* m */ ";=8;@</(0;=/SZKENWK97FSEQ\\E2>[^A.4KP\?L6\"+JW:##:L8E1 #:K4  4H8E1  4H4  4H8E1  4H4  4H8E1  4H4  4H8E1  4H4  4H8E1  4H4  4H3\?.  1A1  1A*/'  (0(  (0"
    /* m */ "136\?@4*0=A7)OUQW\\TFIU[V=`eODSd_NDN_O_]9(;_a\?)5VX\\T. 3XY4!-Q[ZQ- 2UV2 ,P[ZP- 1UU2 ,P[ZP- 1UU2 ,P[ZP- 1UU2 ,P[ZP- 1UU2 ,P[OG* .KL/ *GP62% '45' %27"
    /* m */ "58.,7:/'-99,JYIEZbN;F^aGIe\\P_qkURdr^Ac[@Cas`CHgcA_P..PjV13X_A]J))J`F'.T]A]J))J]A%.T]A]J))J]A%.T]A]J))J]A%.T]A]J))J]A%.T]:PA''AP:$+IP+3-##.3*!%03"
    /* m */ "32/7<6-,7:0%QRKYdYGGY`P5bm^`oqd\\`miKftZHYpmTH_oVemK1Bdb\?3Rn\\a_9&:\\W3,Nob^V0#9ZS0+Nqf]T.#9ZS/+Nrg]T.#9ZS/+Nrg]T.#9ZS/+NrgPH+\"4MG,)D`W30$!(20%#/:6"
    /* m */ "23+.62''061&TYHO^W@=R`T8fr^\\lp_T^omOftYFUpnTFXmZfmH.\?ejG/Bf^eh\?&5\\a<&:dcef<#2X]8$9deef;#2X\\8$9deef;#2X\\8$9deef;#2X\\8$9ddTU5\".KN2#3ST33'!%/1&!'22"
    /* m */ "12.272))271&QYOVaXDCVaU9dsebmqd\\bonQev_JVqrYIYq`eqO2CknI1FleelE*=hj@)@jfekB(<hi>'\?jgejA'<hi>'\?jgejA'<hi>'\?jgejA'<gh>(\?ifTX9%5VW7&8WU34)\"(34(\"(43"
    /* m */ "             #(++(##(++( +BMMB++BMMB 4]qq]44]qq] 8f~~f88f~~f2C[ff[CC[ffUU[C77C[[C772gg8  8gg8   ]]4  4]]4   BB+  +BB+   ((#  #((#               "
    /* m */ "GQMPUL<>NO>+[cVWfgWOZaW>\\[AA[maKEP\\PZR10QgU:-7UXZP-,O`D*\"-PZZP-,O\\:\"!-PZZP-,O[8  -PZZP-,O[8  -PZZP-,O[8  -PZZP-,O[8  -PZUL,+KV6  ,LUB<('<C.  (<B"
    /* m */ "A><JRJ:\?MO@*WTFN_cSKT_T5]X;7PldG@XcKYL-)Fg]93Sp`VF''F\\E)0TugVF''FV9!/TugVF''FV8 .TugVF''FV8 .TugVF''FV8 .TugVF''FV8 .TugRB&&BR6 -Ona@6$$6@. (>QI"
    /* m */ "IKCOWI7:NXP:]h\\\\edWSY_eSbpZELdjXAB\\[biF-4VgL,.OX`_9#*K`F(*JU^Z3!(H^E'*JU]X1 (H^E'*JU]X1 (H^E'*JU]X1 (H^E'*JU]X1 (H^E'*JUZU0 (F\\D&*HSHD+ %:I9%'<C"
    /* m */ "BAJ\\[E/2G[[CV[X_gbLCL]k[\\]E<OhaD4<Z^TI-$9``9\"(ESK8\" 4\\\\4 \"8KH4  4\\\\4  4HH4  4\\\\4  4HH4  4\\\\4  4HH4  4\\\\4  4HH4  4\\\\4  4HH4  4\\\\4  4H>/  /MM/  />"
    /* m */ "DDCPTF7<MTI3Y\\OQ[^UPPW[H^^A4EabI6>WU[S1#5XY8$-MWWJ*!3SP0 *IWVH) 3RM. )IWVH) 3RM. )IWVH) 3RM. )IWVH)!3RM. )IWWI*!4SN/!*IWUH*\"4QM/!*IUE<'!.B\?*!'<E"
    /* m */ "DHHRSD5=NUK5ZbWV]\\QNS\\`KaeG6FbbH6A^Y`]5\"5]a;#0V\\^W0 3Z\\5!.T]]U/ 3YZ4 .T]]U/ 3YZ4 .T]]U/ 3YZ4 .T]]U/ 3YZ4 .T]]U/ 3YZ4 .T]ZR. 2WW3 .R[HC* -FF- *CI"
    /* m */ "PcdefffdbbbP_tqrx|zqffp_^iZYftq\\HLd^]_A7JfdC/;]]\\[5#7]\\6#5[\\\\Z3 4[[4 3Z\\\\Z3 4[[4 3Z\\\\Z3 4[[4 3Z\\\\Z3 4[[4 3Z\\\\Z3 4[[4 3Z\\\\Z3 4[[4 3Z\\ML. /LL/ /LM"
    /* m */ "EMKRXN=BSR=(VfbajhVRbjY<Sj`O\\pjSRkrVN`Q=PrrPFi|bKTA4NqqOEh|bKP;2NqqOEh|bKP;2NqqOEh|bKP;2NqqOEh|bKP;2NqqOEh|bKP;2NqqOEh|bHM91JllKCcu]:=0+<RR=7LWH"
    /* m */ ";;:DD86BHF9'U[SZ`RJQZ^L-`fQRhiTDI[Q0[U8\?gtV45QO0WH)8gvW00OO0WG(8gvW00PV9WG(8gvW00SbKWG(8gvW00TiUXJ+9gvW13WlXZP1;fuV4;]r_QK07[iN29VjZ;6',AH9)+<HA"
    /* m */ "ENFFNH4-<MJ6_pgaeeSHUdgPg{mWUim`STf_gx^<=bua\?:\\`gtT/5`tZ32Y`gtR-4`tY11Y`gtR-4`tY11Y`gtR-4`tY11Y`gtR-4`tY11Y`gtR-4`tY11Y`_kM,2YkS//SYEL;'+BL>))>B"
    /* m */ "A>;KN;)0FN@+VWUipY@Ido^:_dZdtnZVbqiBbfIGbscGA[gI`\\72So^6*HgW\\R.,Ol[2&Ckc[O,,Ol[2&Clg[O,,Ol[2&Clg[O,,Ol[2&Clg[O,,Ol[2&ClgUJ++JeU0%@e`A:'':JA*#4JG"
    /* m */ "JM=CRK6/@PH1ajX]mkUHXkiLguaWetmZSas`gsT<OpsV;GkfglC,EmpJ+8cegi<(DlmE'5adgi;(DllD&5adgi;(DllD&5adgi;(DllD&5adgi;(DllD&5adab8'AggA%2[^JK0%5MM5$,FH"
    /* m */ "AD:\?F</3BH:(\\h[^g]LOajV3gwg`krj`bpfAguZH\\toULcnQfnI7SpdA:Ys`fjA3RlZ53Utffi\?2RjT00Uugfi\?2RjR.0Uugfi\?2RjR.0Uugfi\?2RjR.0Uug\\_:/K_K,.Mi\\AB.(7C8''9HA"
    /* m */ "@B:\?HA00AH<*[f[_iaLL`j[:gxj`hph_amkLgw^FQorXHZnYgsQ3BkoI3JlbgrN/\?jkA,DjegrN/\?jj\?*CiegrN/\?jj\?*CiegrN/\?jj\?*CiegrN/\?jj\?*Cie]gH-;``;)>_[BG6'/CC/%1CA"
    /* m */ "P]Z\\V\?9L\\V>(bmbhkZMWgkS5bdKNbj]IOa^Fa\\93Lh`<4I_VaZ3$:`^6%8\\_`Z1 4]]4 2Za`Z1 4]]4 1Z``Z1 4]]4 1Z``Z1 4]]4 1Z``Z1 4]]4 1Z`_X1 4[[4 1X_MI, .JJ. ,IM"
    /* m */ ">A8@KC11AKA-ZdW^keQN_lcDeuc[gsl^[jqXesW>MoqR>QobenI,>jlC+BkfekC(;hi='>igekB';hi<%=hfekB';hi<%=hfekB';hi<%=hfekB';hi<%=hf]b>&8``9%:`^DG2$.FF/#/FD"
    /* m */ "/444444443,$L]]ZZ\\][ZXG-Nkl^[hla[aW6;\\\\@=W]E<RZ@2QL./MO2-K_L2OH+/KK/+KbQ2OH+/KK/+KbQ2OH+/KK/+KbQ;WP56PS80NfUNgaJFZbK<Tl\\L\\WJDPXI;IZN/43/-03.)-3/"
    /* m */ "030131023/% NWIHQQMLPL6#ZeI=N^SDJWI,U_;&<XG-/IR4T]8 8S\?$\"<P7T]8 8P:! 8O8T]8 8O8  8O8T]8 8O8  8O8U`;$;S;\"\";S;ZhI2I`I))I`IN\\I9IZI,,IZI050+050%%050"
    /* m */ "0555555552*\"JYTPV[WOPQA*L[KBTfXACTR4BI4*D^J+-JV:@D-%A\\H()HW;@D-%A\\H()HW;@D-%A\\H()HW;@D-%A\\H()HW;AE/&B]J)*IY=IR:.HcR10O`GIR@4EXM43JXH04.).41((050"
    /* m */ "/322321131*#GVNIOUPHKOC-L_L;J`W\?>RV;GY>&8WN.(BYDGY<#4QJ,\"<YGGY<#3PJ,\"<YGGY<#3PJ,\"<YGGY<#3PJ,\"<YGGY<#3PK-#<YGM^B+;WS8.E^LGTB1=PO\?7FUG/2-(,22-+/3/"
    /* m */ "*+)+/,&)..'!<GBCMK>>IM<'@YQEQ_UFJYQ1;WI0<YV92LW89TA%1RP0&CV;9TA%1QP0&BW<9TA%1QP0&BW<9TA%1QP0&BW<:TA&1RQ0&CW=@XG-8UT7-H[B\?OC3:LK93DO\?,1-)+0/*(-1,"
    /* m */ "+////////.*#GUVUUVUUUSC+QlqjhpphjoX1>esaZooY]n\\33]pXOkkJIaX33]pXOkkF\?WT33]pXOkkF<TT33]pXOkkF<TT3\?eqXOklKF\\]>QllSKeiRSeiQGUP@;KNDFQUG+/.)(,-*+./+"
    /* m */ "*.,+,.*'*.*#CQMFJQG:DQF.MkjWXkdLRka9@koLHkpNIkoH8gi=:gnF\?gy]8gg88glA=g~f8gg88glA=g~g8gg88glA=g~g@kk@<goH@g~gMkkMA_mQC_t_CQQC8FQD8FSF*..*'*.*'*.*"
    /* m */ ")+))+)$%**%!DK@>IF33EH7&^jRI^dJ>UfQ0gtTC]r[\?Qpd;gtR>Yt`>Lqj>gtR>Yt`>Lqj>gtR>Yt`>Lqj>gtR>Yt`>Lqj>gtR>YtcDNqmD^jL;RlcKNgjLDK:0>MK\?>JO@)+'$(,,)(+-)"
    /* m */ ",10/0-*+/.&!KXQKOMA@MN;'aucPYcREUeT2gzaCPgS7Dfc;gz^=KfQ.7af=gz^=KeQ-4_e=gz^=KeQ-4_e=gz^=KeQ-4_e=gz_@OhT19ahAat]FVjZ=DcjKKVI\?JVL>ARVE,0-*.1.+,/1,"
    /* m */ "-/,,//))-.'\"JSE@MPA9DM>)\\jRDWgT;FaY6_hG6PjW3:cf>^d>.MhU/6ch@^c=.MhU/6ch@^c=.MhU/6ch@^c=.MhU/6ch@_e@1OjX29djC\\gI8Pi\\=BdkKJTD6BSM=\?QVE-1-(+0/++/1-"
    /* m */ ",/*(-.'%*-(\"CQHBMQB:GOA+Lg`Q]mbOTe[9Fg]CPpnMD_eBCeV7ElmF7VeCCdU5CjlF7UdCCdU5BilF7UdCCdU5BilF7UdCFeW7DjmI9WeFLgY=FfjNAYgLCSK9=OSE=KSC,0-))./,+-0,"
    /* m */ "(+('**&%(*&\"<IEAGI\?9CI=)IebRWf]MSdY6EjfFHhgGDbe\?Bha8:cd;4ZeABh`68bc91WdABh`68bd91WdABh`68bd91WdAEia9;df=5ZfEIg_@BbdD=ZeJ\?OI:<KL=9GN\?*.,)),-*(,.*"
    /* m */ ")+('++&$),'!>KFAJM@;GM>)MgcU^kaRZj\\7KmeHPokJJjjCIk_9Bkh<9clGIk^8@jg;7blHIk^8@jg;7blHIk^8@jg;7blHJl_:Bkh=9bmIMi]@GgdC\?`jLBQJ;\?ON>;KQA+/-*+..**-/+"
    /* m */ "4VeaQ55Q``Q2;htbTJJTYYL0;giC@^^@11-%;gd78gg8    5XV28gg8    )76(8gg8    !#\"!8gg8        8gg8        8gg8        8gg8        8gg8        2UU2    "
    /* m */ "K_`aaXU[bX;(Ykagtpb]inX<X`ITrw_GXroRX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZX\\@Mqz^@QtxZJM8B]cO8E^bL"
    /* m */ "DE47OVB:FLC1UaH7LieRDAICYlQ1:akM/.EKYmR/,K\\@%*ELYmR-\";T>#*ELYmR- 8R>#*ELYmR- 8R>#*ELYmR- 8R>#*ELYmR- 8R>#*ELYmR- 8R>#*ELYmR- 8R>#*ELKZE* 2F7\"(<A"
    /* m */ "CLGP[O>CU\\M2Sf\\U`f\\TXedEVkV;FgiK:NeRVgH)7cf='\?bWVc@%5`b8#;bYVb>#5`a7\";bZVa>#5`a7\";bZVa>#5`a7\";bZVa>#5`a7\";bZVa>#5`a7\";bZVa>#5`a7\";bZIQ6#0PQ1\"4QL"
    /* m */ "LVNR]SBDU^Q4]pbYckaWXfgH_r[@KkmO<NgU^mM/>gg\?*Af\\^iD*=fb8%@g_^gA(=fa6%@g`^g@'=fa6%@g`^g@'=fa6%@g`^g@'=fa6%@g`^g@'=fa6%@g`^f@'=ea6%\?g_NT8%6TP0#8UO"
    /* m */ "CUKEUYC8H[V;HhcVan`NSgnTDkjLNlqUDWp_Dlf\?BkqL6Oo`Dg\\8AklB1Oo`DcR2@kj\?0Oo`DaN0@kj\?0Oo`DaN0@kj\?0Oo`DaN0@kj\?0Oo`DaN0@kj\?0Oo`DaN0@kj\?0Oo`;QC,8XX8,C[P"
    /* m */ "GXZ_bYLM[cV;UpqostkdkunNVsjY`ts\\ThrVVq_ALmmL\?]pVVp[7AefB8[pVVp[48^_;5[pVVp[25[\\73[pVVp[25[Z52[pVVp[25[Z52[pVVp[25[Z52[pVVp[25[Z52[pVI\\L.0LL0.L\\I"
    /* m */ "MVLP[R\?AS]N4argfpoa]grjJdxiX`sr^Ues\\du[\?LonK:SqbdrQ3Cki@.JncdqO1Ajh>,GlcdqO0Ajh=+GlcdqO0Ajh=+GlcdqO0Ajh=+GlcdqO0Ajh=+GlcboN0@if=+FjaPYA,8US5(;VO"
    /* m */ "MUKR^WDDW`R8argfpqd]gtmMdzjU]sr\\ShtZey`\?KorO\?\\vaew[8EmoI:ZvdevY7EmnG9YweevY7EmnG9YweevY7EmnG9YweevY7EmnG9YweevY7EmnG9YweduX7DlmF8YvdR_I1;XY<2J_R"
    /* n */ "BZVEFT]c[\?(!NnkWSW^hhT=+NolWE88FUa[@NnfI2%$.B`iKNl]8%!!$6ZjMNkY1    1YkNNkY1    1YkNNkY1    1YkNNkY1    1YkNNkZ4#!!#4ZkNNl^;)##);^lNBYP7)##)7PYB"
    /* n */ "EVJCR_`b`K-!RmeXWYZep]8%Rps`C34JidF0RpoX6##>hq]ARk_E.\"#>i{nNRfO2%!#>j~tRRdF(! #>j~tRRcE'  #>j~tRRcE'  #>j~tRRcE'  #>j~tRRcE'  #>j~tRER<%  #7Wg_E"
    /* n */ "1Ra[[beefeR17dwkbbdfoxd77du`F96=Voa67dqS2# (>VM/7coL,! \"*1.%7cnJ*       7cnJ*       7cnJ*       7cnJ*       7cnJ*       7cnJ*       1R[@(       "
    /* n */ "F^^PGPZ__P4#SswhXTW_mfF,TuyjQ=7EbmX:Tuw]<)&6YrjJTutS0!!0TtsRTutR.  .StuTTusR-  -StuTTusR-  -StuTTusR-  -StuTTusR-  -StuTTusR-  -StuTG`^E*  *F_`G"
    /* n */ "@O\?:L]db^O7&LgbY^ehilhP4LoucQECHZi]=LoqU:*'-@WZ@Lg[=)! #+BVEK\\A(!  !\"8WJKX7      7YKKX7      7YKKX7      7YKKX7      7YKKX7      7YK@J1      1J@"
    /* n */ "AXWLJRX\\^Q6%LmqdXPMScdM4LpxhM6,3I^^DLqy`:%!$1M`KLqxZ2  !&A^LLqxZ2   $\?]LLqxZ2   $\?]LLqxZ2   $\?]LLqxZ2   $\?]LLqxZ2   $\?]LLqxZ2   $\?]LA]bK.   #7NA"
    /* n */ "<OFBPWWUN=) Ed_OIGGNYO1\"Ed]B/((7W\\>(E^K.#  1XhR4E[B%   1ZtfAE[B%   1ZxmEE[B%   1ZxmEE[B%   1ZxmEE[B%   1ZxmEE[B%   1ZxmEE[B%   1ZxmE<L9$   -LbZ<"
    /* n */ "<OE;I\\ccYB,\"FebW[adko`\?'Gkn[H==KcmT2GkiG-$%0Omd>Gg[6#  'FmlDFbO-!  'EmmFF`K*   'EmnFF`K*   'EmnFF`K*   'EmnFF`K*   'EmnFF`K*   'EmnF=P@'   %<ZZ="
    /* n */ ":NG>HUZ\\XI4&DddUNNPXb^H/FjpZ@0.8O`W9FhfK0#!(<Y_AFcV7&! #2RaEF`L,!  !-NaFF_J*    *L`FF_J)    *K`FF_J)    *K`FF_J)    *K`FF_J)    *K`F<P\?'    (AP<"
    /* n */ "9OJ=ET[^ZJ3$DghYTSS[hhN.Gms[A2/6Qmb;GmmH*! #<ejCGld:\"   5`jGGka5    3^jGGka5    3^jGGka5    3^jGGka5    3^jGGka5    3^jGGka5    3^jG=XQ0    /NX>"
    /* n */ "Tfg`TU_ef[A+f}~wibgqzu_Af~~v_HDXs|uZf~~pL/)Bj~}df~~kB&#<h}}ef~~j\?$\"<h}~ff~~j\?$\"<h}~ff~~j\?$\"<h}~ff~~j\?$\"<h}~ff~~j\?$\"<h}~ff}~j\?$\"<h}}fTfgW7#\"5UffT"
    /* n */ "UgggebbegZ=&g~~~vffv~oK-g~|wdHLm~sW;g~wcH1@j~xkQg~rQ1'=g{|zbg~qL*#9_v|~gg~qL*\"7[r{~gg~qL*\"7Zr{~gg~qL*\"7Zr{~gg~qL*\"7Zr{~gg~qL*\"7Zr{~gUg\\A(\"1K^dgU"
    /* n */ "Ugg^C8M^b^I0g~~rO8F[jrgIg~~rO/.AZsx_g~~rO,%5Rq~gg~~rO,#,Gm~gg~~rO,!#<h~gg~~rO,  8g~gg~~rO,  8g~gg~~rO,  8g~gg~~rO,  8g~gg~~rO,  8g~gUgg^C)  2UgU"
    /* n */ "Lb\\LM[dfcU;'[xvkjpuz|rT2[x|ufZZixzd\?[x|kL56Qq|mL[xvY6#'Fn}uV[xoK+!'Fn~xZ[xlE' 'Fn~xZ[xlD& 'Fn~xZ[xlD& 'Fn~xZ[xlD& 'Fn~xZ[xlD& 'Fn~xZLaY;% %<ZgbL"
    /* n */ "Uge]VZcgeY@)g~}yuty||sW4g~~|qecnzzgEg~~u[\?>Xt}v[g~~oK++Lp~~fg~}kE(*Jp~~gg~zfA'*Jp~~gg~zc\?&*Jp~~gg~zc\?&*Jp~~gg~zc\?&*Jp~~gg~zc\?&*Jp~~gUgcS7%'@\\ggU"
    /* n */ "F]_P@DZff[C,Utymaanz}waBWv}xl]\\ky}rSWv~w_B:LhyvWWv~tS0$0NpvWWv~rP, %BlvWWv~rP, %BlvWWv~rP, %BlvWWv~rP, %BlvWWv~rP, %BlvWWv}rO, %BlvWI_f]C) $9X_I"
    /* n */ "IXWK\?HZc`R;(_vukafrzzqY8d}}xl__ky{mKd}~sX=8Nn|vYd}|iA&#9c{z`d}{b7! 4^z|cd}{`5! 3]y}dd}z`5! 3]y}dd}z`5! 3]y}dd}z`5! 3]y}dd|z_5! 3\\y|cRdbO/  .MadR"
    /* n */ ":Xc]\\adfX9%!DkyqjcgvoP6)DkuiX\?EjvhR6DjlT>*6d{vc\?Dhb=(\"6d|{iBDh_4  6d}}lDDh_4  6d}}lDDh_4  6d}}lDDh_4  6d}}lDDh_6\"!6d}}lDDha:%\"6d}}lD:VR5%\"1SfgY:"
    /* n */ "3PR\?CV_`YF2%<en[UX[bhaI->iuaJ84>Ul]6>ipP4%\"(Cjf;>ii\?&! #;fh=>if9\"  !9eh=>ie8!  !8eh>>ie8!  !8eh>>ie8!  !8eh>>ie8!  !8eh>>ie8!  !8eh>6VT2!  !2TV6"
    /* n */ "C^ggfeeefg^CPs~|ujgpz~sPPs~yeHB[r{rPPs~wZ4,D[mnPPs~uU/$+;YjPPr|qP-  -QhPPrxiJ+  -QhPPqwfF*  -QhPPqwfF*  -QhPPqwfF*  -QhPPqwfF*  -QhPC]aT=(  *EVC"
    /* n */ "E_gfa^aeaVC.Rt~}tikvynV7Rt~|nWUl{wb\?Rt~{gFCcz{hERt~z`87^y{lJRt~y]33]y}pNRt~y]33]y~sQRt~y]33]y~tRRt~y]33]y~tRRt~y]33]y~tRRt~y]33]y~tRE_gcM..Ncg_E"
    /* n */ "$&'''7TR4$! 4AEEESnlN6' IemjddloiT7'Rt~s\\MM\\pmU;Rt~lE--EkzlLRt~j>##>j~tRRt~j>##>j~tRRt~j>##>j~tRRt~j>##>j~tRRt~j>##>j~tRRt~j>##>j~tRE_gW7##7Wg_E"
    /* n */ "F]_SFK]eaN4%Tsxl\\]kuxjM3Tt|s_RTcuweETu~qR:7No}qPTu~lD)'Ak~tSTu~j>##=j~uTTu~j=##=j~uTTu~j=##=j~uTTu~j=##=j~uTTu~j=##=j~uTTu~j=##=j~uTG`gW6##6Wg`F"
    /* n */ "AUYMAI[c_O8&Rpvndju{zpU3Vv~zpednz|jDVv~u\\A<Sq}rOVv}lF)%=g|uUVv|e:\"!7c|vVVv|c7! 6b|vVVv|b6! 6b|vVVv|b6! 6b|vVVv|b6! 6b|vVVv|b6! 6b|vVI`eR1  0Re`I"
    /* n */ "ESM@<HQM=*! Rjk]SY`_R<(!\?\\rp^KCIUQ7$-LmoU6'2P_C')If[<(!+NbH))IcN,! +MbI))IbM+  +MbI))IbM+  +MbI)-LdO.\"\".OdL,\?\\m_A-,A_m\\\?RjnjV:8TjniRESSSI53GRSSE"
    /* n */ "PZGDXddXD3& `oYOZbb^VE, `seQ=56EaY3 `q_F, !:fb6 `iH.$ !:fb6 `f<\"  !:fb6 `f<\"  !:fb6 `f<\"  !:fb6 `f<\"  !:fb6 `jK2&&1IkhE/`tkS21RjvufMPdeT32SeffcO"
    /* n */ "Pbegda_`cZ\?(Lhw}tbY_lmR42Pq|iF3<Xk^B(Gn|f;#*KicH(Gn|f;#(IhcH(Gn|f;#(IhcH(Gn|f;#(IhcH(Gn|f;#(IhcH(Gn|f;#(IhcH2Pq|g=(3QkhMLhw}jB5MgusYPbegY=7OaedR"
    /* n */ "FTUSKHNTRE1$Nhsp^OWhn^A):]wvY:=]sjJ,.TttT..TroO-.TttT..TtsS..TttT..TttT..TttT..TttT..TttT..TttT..TttT..TttT.:]ww]=;Yvw]:NisshWO^pshNFTUUTNHKSUTF"
    /* n */ "DQ=5L^`b`J, HYI\?LXZeoY1 >MI\?614JgY1 9F@3'!#>cY1 9C6'\" #>cY1 9B3$  #>cY1 9B3$  #>cY1 9B3$  #>cY1 9B3$  #>cY1 >KA0%!#>d_<)H`aO3\"#>goY>D[aS5\"#7WdZB"
    /* n */ "DQSI9\?MRL8& FVbcRLR\\aH,\"-8Rh\\B5E_S4$ (G_J-#7]\\>( (GX:\" 5\\eI+ (GW8  3ZjR/ (GW8  2YlU0 (GW8  2YlU0 (GW8  2YlU0(5Q^B))=`p]:8L`gS::QhofL6GQTJ88JTUTE"
    /* n */ "M^Q75JTH3%! HedD5@JMG2# 4V`B*(.EU=$ .PX9\" &DY@$ .OU4  &DY@$ .OU4  &DY@$ .OU4  &DY@$ .OU4  &DY@$ .OU4  &DY@$ 4TY;'$,I]F.(HehS=3\?[j]N@M`aXF9EZa^ZK"
    /* n */ "CYTA@LRUO:'!=_hR\?=@PbT6$0UfM/%&>ddB(.R_A& \";flK+.QY9\" \";grQ-.QW6! \";huT..QW6! \";huT..QW6! \";huT..QW6! \";huT.0SY8#\"#=iuV0>^eK4*/Kox`>C[_S@/5ObeZC"
    /* n */ "AOK\?=EKJ>+! JgkZLKR\\X\?' =fuaE4:WhS. 4`pT3#-PlZ1 4`mK* ,NiY1 4`mJ) ,LhX1 4`mJ) ,LhX1 4`mJ) ,LhX1 4`mJ) ,LhX1 =foR3'3Sk^>,Jhl\\C5A\\kdTBAOPJ<2;JPOK@"
    /* n */ "AUZQIHDIP@*\";UlkXG;DWU=*)BhmL0',CXQ6#<fg>$ \"4VZ;#<ff;\"  1T[<#<ff;\"  1T[<#<ff;\"  1T[<#<ff;\"  1T[<#<ff;\"  1T[<)Bhg=#\"%8Y]>;VokF*)8OfeFAU_ZD.-@S]YC"
    /* n */ "9JMA;BNWR=)!7Ug[F@HYfX7#-Pk\\:*+>_dC'+MhT/  0UfI)+MgQ-  .SgL*+MfP,  .SgL*+MfP,  .SgL*+MfP,  .SgL*+MfP,  .SgL*,NfQ-!!/ThM+6WkY9'':[kW7<S\\T\?,,\?T\\S="
    /* n */ ">LMA:CORG2$ =Td\\KFLW]K.!+DfdE1.\?\\[8\"\";b]7#!0T_>$\";_V0  ,P`A%\";^S.  ,O`B%\";^R.  ,O`B%\";^R.  ,O`B%\";^R.  ,O`B%(BaV3##1ScG+:ShaD--B_iW=@RZWG22GVZTB"
    /* n */ "APRJELWYM5% B\\keVPTaeO0!0NmiJ53Gda<$'Fi`9#\"4ZdB&'FhZ2  .SbD''FfX0  -PaD''FfX0  ,PaD''FfX0  ,PaD''FfX0  ,PaD',KhZ4##2TcI,>[ndE./EakZ\?EX^ZI56JZ]XF"
    /* n */ "GTUUTTSTTO<(PiruqhafqkL,:\\v{pXFVstW4-QsydC2IoygJ-QsvZ7-Io}x`-QsuW3+Io~~g-QsuW3+Io~~g-QsuW3+Io~~g-QsuW3+Io~~g:\\vw`>1Lp~~gPirsiO;Lkuu`GTUURD5>PUUH"
    /* n */ "ALLLLLLLI=+\"QhoqmggmlW9%Baw~s]]s{iF)0Qs~mLLm~qM+,Nr~lIIl~rN,,Nr~lIIl~rN,,Nr~lIIl~rN,,Nr~lIIl~rN,0Qs~mJJm~sQ/Baw~oQQo~waBQhoqfQQfqohQALLLF<<FLLLA"
    /* n */ "Ug]D:N`egZ<%g~v_OTdv~mE'g~znYBGdwkE'g~wcH00HcfE'g~rQ1$$1QaE'g~qL*  *L`E'g~qL*  *L`E'g~qL*  *L`E'g~qL*  *L`E'g~sU5&&5UeO2g~yjQ44QjrhMUgfcS77ScdbP"
    /* n */ "\?JKLE\?ELI;( EWdl^KQdiW8%/@_tdA>\\rmO- /Wsb:/Oov\\3 /Wsb:.Lmx^4 /Wsb:.Lmx^4 /Wsb:.Lmx^4 /Wsb:.Lmx^4 /Wsb:.Lmx^4-\?^uhD7Qoye>@SdmhQARiofL9FKMLB8\?KML@"
    /* n */ "9CD=59\?A@4&!KemcPJP^dT7%Dm~uZ>=XspQ/;i~sQ-'Fn{c8;i~mD'$\?j~h;;i~j@$$\?j~i;;i~j\?$$\?j~i;;i~j\?$$\?j~i;;i~j\?$$\?j~i;Dm~nJ1/In~mDKemfT@>QfmeK9CDC>64<CDC9"
    /* n */ "CTWM\?CQWVH1#HiujXVequhH*<f|qUERn}vY17c|lE,<f|z_47c{h=$7c|{b67c{f;#7c||c77c{f;#7c||c77c{f;#7c||c77c{f;#7c||c7<f{i@':e||e;HiujJ1AevvgECTWTD3;OWWSB"
    /* n */ "3<\?;46=A<-# B[gaOEPbbG,!;_xsU:Dhwa<%2YvpJ*5`zoJ*2YvkA%3^zsQ-2Yvj\?$3^ztR-2Yvj\?$3^ztR-2Yvj\?$3^ztR-2Yvj\?$3^ztR-:^xmG-;azvY6B[idM:B[khY@5@CB:35>CC\?5"
    /* n */ "<KPL>5=JK=-#\?]olWHNaj_D*4YvuY@\?VpsX4/UurP/)@fxg@/UuqM+!5^ynF/UuqM+ 3\\ynF/UuqM+ 3\\ynF/UuqM+ 3\\ynF/UuqM+ 3\\ynF4YwtQ.#8`zpK\?]onU5,BaqlO<KPPF3/>LQOA"
    /* n */ "6>\?;34>D>/$ H^gcTP[geM0\"=]uxePRhvgA&-Psw\\95TtqL++NrsQ-(HotQ-+NrrN+&DmtR-+NrrM+&DmtR-+NrrM+&DmtR-+NrrM+&DmtR-9YutV72Nqv\\:I`kk[EBVikaI<FGGB98AFGF<"
    /* n */ "6>><7:CGC4& JaheZU]hiT5#BfzygOOgxlI*4]yw\\84VuuU/2\\ytS.,OrxZ12\\ysQ-+Nrx\\22\\ysQ-+Nqy\\22\\ysQ-+Nqy\\23\\ysQ-+Nry\\3>czuY97Vtzc=Jdnl\\GDYkndJ<GIID;9BHIG<"
    /* n */ "5<<934=A:+\" MbgbSMZg_C*!Hhyv`LRjs^;%6\\wuW88YumH)1XvpN-/StqM+1XvnI*.StqM+1XvnI).StqM+1XvnI).StqM+4[woK.3UurP/EgysZCHbxv_@Neki]RTajjbM:BBB@;=ABBB:"
    /* n */ "BYR<B[ggZ<% NmbEF\\lwmE' NmbD88GilE' Nl`\?,$5bkE' Nl[6$!5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' Nm`\?,$5boS9+Non[E,5bxp_BB\\`WE,0Reg]B"
    /* n */ "BXK.5WW5\"   NkY25W\\E4)\" NkY1'2BYY<% NkY1  0RX<% NkY1  %13)\" NkY1        NkY1        NkY1        NkY1        NkY1  %1784+NkY1  0Reg]BBXK-  0Reg]B"
    /* n */ "'+,,8OO6%!  :JOOXkkQ5%  NjphacjgR8& Tuw^B;PlqW2 TutS.%Ak~g8 TutS.%Ak~g8 TutS.%Ak~g8 TutS.%Ak~g8 TutS.%Ak~g8 TuvY6)Bk~j\?'TuyiL5Ck~rV:G`eaQ8<XgdXA"
    /* n */ "L[^\\I\?PaV9&!CO[lgUUglU8&),@elS\?IbeI*  8^[:),FaO,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,!&\?_U3$&\?_U3&8UlgI28UlgI'=VbaN6=VbaN"
    /* n */ ").000=QH0#  <NUVSZhcJ0# =YordWYfcJ/\".KjiN8;Zqc=%&C^M0#.StlC&&CY@$ .StlC&&CY@$ .StlC&&CY@$ .StlC&&CY@$ .StlC&*G\\D(#3WunG*:XhV80EextX:AX`V>6K_edXA"
    /* n */ "Pce_Z\\ac`K. Mfvuf]]fsa6!.GlnM73Fjg;\"!9hi;\" 7dj@$!9hh9! 6dkC&!9hh9! 6dkD&!9hh9! 6dkD&!9hh9! 6dkD&!9hh9! 6dkD&.FkkE.)<foO3JcuubL=JmxjONaee_O@I^fdQ"
    /* n */ ":XbUKQ[`^O8(DlzmZQT`nkR3Dm{jK41>Ymb>Dmx^8$!(>`eCDmvY3\" !1UcDDmvX3\"  .ScDDmvX3\"  .ScDDmvX3\"  .ScDDmvX3\"  .ScDDmvX3\"  .ScDDmvX3\"  .ScD;YaJ.!  *FR;"
    /* n */ ">Zfc\\Y^ecT9'Jo}|vnow{qW8Lp~~t_UbtzjFLp~|iF3Df{pKLp~{d;%5^ypLLp~{d;#3]ypLLp~{d;#3]ypLLp~{d;#3]ypLLp~{d;#3]ypLLp~{d;#3]ypLLp~{d;#3]ypLA]geS4\".Nc]A"
    /* n */ "AZ_RIUcf_J0#Nq{qebjuyhE)Or|rZCHezsQ/Oryc\?(3[xw^:Orx\\4\"1Yw|lIOrxZ2 1Yw~rOOrxZ1 1Yw~rOOrxZ1 1Yw~rOOrxZ1 1Yw~rOOrxZ1 1Yw~rOOrxZ1 1Yw~rOC]bK- -Kbg]C"
    /* n */ ":W\\KIYee[E-!Dlwkfjqxva\?'Dm|sbOQhyqQ1DmyeF/3Ssw]9DmsS0\"*Kpzd>DmqK* *Kp}iBDmpK) *Kp~lDDmpK) *Kp~mDDmpK) *Kp~mDDmpK) *Kp~mDDmpK) *Kp~mD;Y\\A( (@]gY;"
    /* n */ "<XbXJLZddV;'Bk{tgbgrztX4@k~ygOHYq{g=@k~tV4+\?axj@@k~qM+\"1Tsk@@k~pJ) ,Nrk@@k~oJ) +Mqk@@k~oJ) +Mqk@@k~oJ) +Mqk@@k~oJ) +Mqk@Cl~pL+!-NqlC=Zg]C+#,D^Z="
    /* n */ "8R]VMS_d`O7&CiyskinuynQ0Em~ykXSdw{c;Em~sV83Oq}jAEm~nF(&Cl~mDEm~lC%$@j}mEEm~lB%$\?i}mEEm~lB%$\?i}mEEm~lB%$\?i}mEEm~lB%$\?i}mEEm~lB%$\?i}mE<ZgY9$#7WfZ<"
    /* n */ "A\\Z=/<MYV>(!DgnQ42;L_[A+2RaH+##,Ig`>'DU9!  !:fnJ%BS7    7fpL%BS7    7fpL%BS7    7fpL%BS7    7fpL%BS7    7fpL%BS7    7fpL%BS7    7fpL$9G1    1T\\A"
    /* n */ "B\\YFGSY]\\K3%Mqs`RMMWgfM0Mqu\\@/,6Smb\?MqnI,\"!'DkmJMqj\?$  $@jqMMqi>#  $\?jqMMqi=#  $\?jqMMqi=#  $\?jqMMqi=#  $\?jqMMqi=#  $\?jqMMqi=#  $\?jqMB]W6\"  #7W]B"
    /* n */ "2LK=CPX]XE0$:aiWOLNYfaH,;epW=/-7Ph\\6;ehD)! %;_b;;db8\"   2Xa=;c`6!   0V`=;c`6!   0V`=;c`6!   0V`=;c`6!   0V`=;c`6!   0V`=;c`6!   0V`=4SP1!   ,IP6"
    /* n */ "AY_K3=Zg_J1#;^raJPdnriN2/TqjQB\?KeujJ.SpdB*$4[wvW.Sn[4! 1YwwY.SmY1  1YwwY.SmY1  1YwwY.SmY1  1YwwY.SmY1  1YwwY.SmY1  1YwwY.SmY1  1YwwY*FZK,  -KabK"
    /* n */ "A[[FBQ`c\\J3%Lpud`flqshN2Jp{qcSN[nvdBJozjL3.\?^vpLJovZ6#!-NqrOJorO,! (GnrOJooI)  'FnrOJooG(  'FnrOJooG(  'FnrOJooG(  'FnrOJooG(  'FnrO\?[[>&  &<[]C"
    /* n */ "I`YDCTbg`L3$Vvsa`jryxhG,VvzoaVWgwuZ:VvwcG44JiwiGVunJ-\"#1RppPVui>$  'DltTVuh=#  &BkuVVuh=#  &BkuVVuh=#  &BkuVVuh=#  &BkuVVuh=#  &BkuVI`V6\"  $:X`I"
    /* n */ "F\\X@6EZdbV\?*Ssq[R\\gqwt^;TuykZLFRjypMTu|mL0(4UtuTTu{f>% )IouTTuy_8# 'FnuTTux[4\" 'EmuTTuwZ3! 'EmuTTuwZ3! 'EmuTTuwZ3! 'EmuTTuwZ3! 'EmuTH`bL.! %<Z`H"
    /* n */ "=TUIFP\\baR9&GkqcZ[`jtpW6GnzlVD\?PkzkDGn{gD+'9_ypKGnz`6\" 1YwqMGny]3  0XwrNGny]3  0XwrNGny]3  0XwrNGny]3  0XwrNGny]3  0XwrNGny]3  0XwrN=[cN/  ,Ja]C"
    /* n */ "D[ZH>L_fcT;(Srtd[cnvzrX7Tu{qaSP`tzkGTu|mN40DfzsQTuya;%#5[wuUTuwZ2!!0WvvVTuvW0  /UuvVTuvW0  /UuvVTuvW0  /UuvVTuvW0  /UuvVTuvW0  /UuvVG`aI,  +H``H"
    /* n */ "!$*=U``U=*$!%3BMUYYUMB3%)AUN911<V`H*&7D;(  1ZmQ-!%(&\"  1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       -LZD)"
    /* n */ "3QO;BR[aZA)!:cfOMSWfnX6$:clVB69QlgF*:cjO3%)FltX3:bcA' %Bk{c8:a]6\" %Ak}f9:a\\3  %Ak}f::a[2  %Ak}f::a[2  %Ak}f::a[2  %Ak}f::a[2  %Ak}f:3QL.  #9XfT3"
    /* n */ ".McgcZSVYK3$2\\yygO\?KhkM-2\\xmJ.$8dw[22\\xe9\" 6dx\\22\\xd6  6dx\\22\\xd6  6dx\\22\\xd6  6dx\\22\\xd6  6dx\\22\\xd6  6dx\\22\\xd6  6dx\\22\\xd6  6dx\\2.MbS1  1SbM."
    /* n */ ");=39LZZOA1$/OYMIOUY``J,1WiYA429OdU11VcK.\"\"%9WS11SW9%  !0PQ11RP1!   /OQ11QO/    /OQ11QO/    /OQ11QO/    /OQ11QO/    /OQ11QO/    /OQ1-EC+    +CE-"
    /* n */ "/NWD<L[`_Q7%4_q`RSV]lnR/4_wjP:1:Vm]44_vb>&!'>[X44_sX2! \".KR44_qT/   )FQ44_qT.   )FQ44_qT.   )FQ44_qT.   )FQ44_qT.   )FQ44_qT.   )FQ4/O]G+   '<D/"
    /* n */ ",DF:\?OY]U@,\"2VaTNNQYd_B(3\\mX>0-8UiS.3]jJ+! )IiZ13\\b=$  (Hj]33Y[6!  (Hj]33WW3   (Hj]33WV2   (Hj]33WV2   (Hj]33WV2   (Hj]33WV2   (Hj]3.II.   &>WN."
    /* n */ ",IUEAQ[]U\?+\"0Wk\\ONT`dV<'0Wm\\C33BW_J+0WhK.##,FaS.0WdA%  $\?bV00Wc@$  $@cX00Wc@$  $@dX00Wc@$  $@dX00Wc@$  $@dX00Wc@$  $@dX00Wc@$  $@dX0,JR8#  #8SJ,"
    /* n */ ".GK\?FT\\_ZG/\"4[g[UST^kdD(5`r_D3/<ZmU/5apR/! )Ij]35alI)  &Ci`55akG(  &Cja55akG(  &Cja55akG(  &Cja55akG(  &Cja55akG(  &Cja55akG(  &Cja50QX=&  $:WQ0"
    /* n */ "2Tffe``daZH.9e}~ta_ntpZ59e}~jD<Seqa79e}~g8(5Nld99e}~g8!%=fd99e}~g8 !9ed99e}~g8 !9ed99e}~g8 !9ed99e}~g8 !9ed99e}~g8 !9ed99e}~g8 !9ed92TffU2 !3SS2"
    /* n */ "6T]K>K^e]G.\"\?iwg[bowwdB(@j|scTTevsW2@j|oR73Jjxd;@jzc=&#7^xi\?@jx[3! 1Ywj\?@jwX0  1Ywj\?@jwX0  1Ywj\?@jwX0  1Ywj\?@jwX0  1Ywj\?@jwX0  1Ywj\?8XaJ,  -KaX8"
    /* n */ "1LUF;G\\d^J2#7`re[_jtwjK-7czscQK\\ty`87c|qP3+Bh{h>7c|j\?$!5]xj@7c{g:\" /Ttj@7c{g:! ,Oqi@7c{g:! ,Nqi@7c{g:! ,Nqi@7c{g:! ,Nqi@7c{g:! ,Nqi@1ReU3! )C]W8"
    /* n */ "G`cXOTZZVG- TuwbLJNT`X4 TuuW5+,7W\\7 TutS.  .T]8 TutS.  .T]8 TutS.  .T]8 TutS.  .T]8 TutS.  .T]8 TutS.  .T]8 TuuW3$%6Ya\?'TuwbB-2MinV:G`cXD07QabXA"
    /* n */ "Rd\\LLW\\aV9&!XsjLDLUglU8&Mjc=)+6UqkI*Jga8  ,OrrO,Jga8  ,OrrO,Jga8  ,OrrO,Jga8  ,OrrO,Jga8  ,OrrO,Jga8  ,OrrO,Mjd\?&$3UttU3XsoU82IgxxgIRdcV=6NaeeaN"
    /* n */ "A[[@3@LRR<& <doP317IaT/ 3^iF( !2UW4 3^e=#  (BN4 3^e=#  #9J4 3^e=#  #9J4 3^e=#  #9J4 3^e=#  #9J4 3^e=#  #9J4 3^e=#  #9J4 <dkL3&&3IVD.A[_TB,,BSXO;"
    /* n */ "F[_ULQ[``P4#\?\\mbPOU^leA%+HcU8/0<ZgK+%B_N+  ,OhT1%B_N+  +NiX3%B_N+  +NiX3%B_N+  +NiX3%B_N+  +NiX3%B_N+  +NiX3+HbS1##1Sl]9@\\mcF.-EbtjIF[a^L31I]d`J"
    /* n */ "\?Z_NBIYb^J0\">hvdOKUdpgF)6cv`A11CapW06cuY4\"!/Sp^46csU0! ,Ppb56csT.  ,Pqc66csT.  ,Pqc66csT.  ,Pqc66csT.  ,Pqc66csT/  -Pqc6>hu[8%%6Xsh>\?[bS=*)<Ra[\?"
    /* n */ "BSN<;LZ_S9% CahVILUeiP0\"4Wm_B24Ha^\?&-RhS3$#1PcL+-RcF(!!(EcR--RaB%  &BbR--RaB%  %BaR--RaB%  %BaR--RaB%  %BaR-1UdE(!!(EdU0AbmW:)):WmbAG\\aXD00DXa\\G"
    /* n */ "4JVPFJV\\XG1#4VlbKFMZg`B(.Sm\\:+,=^jM+.RmX0  0XlR-.RmX0  0WlS..RmX0  0WmS..RmX0  0WmS..RmX0  0WmS..RmX0  0WmS..SmX0  0XmS.4Xo]7$$7]oX56P^S:'':T^P7"
    /* n */ "UggggggggggUUlx~~xllx~~g2Il~~lIIl~~g 8g~~g88g~~g 8g~~g88g~~g 8g~~g88g~~g 8g~~g88g~~g 8g~~g88g~~g 8g~~g88g~~g2Il~~g88g~~gUlx~~g88g~~gUggggU22UggU"
    /* n */ "UggcWPWae^C)g~~v_KQgxrO,g~~sS45UtrO,g~~rO,,OrrO,g~~rO,,OrrO,g~~rO,,OrrO,g~~rO,,OrrO,g~~rO,,OrrO,g~~rO,,OrrO,g~~rO.1SstU3g~~rO4\?_vxgIUgg^C3BWceaN"
    /* n */ "O_[I5<Q[XF/#dzv_\?=VotaB(g~za:.Fj{pQ.g~y]4%\?h|vV0g~y\\2%\?h|vV0g~y\\2%\?h|vV0g~y\\2%\?h|vV0g~y\\2%\?h|vV0g~y\\2%\?h|vV0g~y^5&\?h|w\\7dzwb=*>exvhJO_^S<*4O]^ZI"
    /* n */ "FWZSD>JVVH1#Nnxp]OYltiJ-Dm~uY=A`wy_7>j~sP-.Rt}h=>j~rO,,Or~j>>j~rO,,Or~j>>j~rO,,Or~j>>j~rO,,Or~j>>j~rO,,Or~j>Dm~tS00St~mDNnxr[:9ZrxnOFWZYL87LYZWG"
    /* n */ ";LRK\?\?NYUC.\"DdskXR_nrcD);e|rT@F`vtW05b|nG*-Mpz_45b|lC&'Em{`45b|lC&'Em{`45b|lC&'Em{`45b|lC&'Em{`45b|lC&'Em{`49d|nF()Hn{c8BfwmN11OnwfB@T[XG22GX[T@"
    /* o */ "!%;XfefgY;%!+9K]ediunQ9*\?ZWC97CaniZ=Ij]4\"!-G]njGIj\\3  $,@ajIIj\\2    3\\jIIj\\2    3\\jIIj\\2  $-@ajHIj\\2  -H\\lhF\?[W@66DamfW<,<M\\ddiunP7*\"(=YeefgY;% "
    /* o */ "%4P``^_S:(\" 6Ohm^X^_R=)!JeiX=3=QbX:'RhX=)#)AdiP6RbF*\" #9`qcER`A%  \"6]umMR`A%  \"6]unNRbF*\" #9`qcERhX=)#)AciP7JeiX=3<OaW:'5Ohm_X]]P<)!%4P``^^R9(\" "
    /* o */ "#-BU]_]O6'\" />NUWWVQI9( BSJ9201\?TN1\"O_D)! \"2MN8)SbB%  !):EE7SbB%   #+AVHSbB%   #+AVHSbB%  !):EE7O_D)! \"2MN8)BSJ9201\?TN1\".>NVWWVRH9( #-BU]_]O6'\" "
    /* o */ " $/ARWWVO@.#$1HTQJHLVWF/.FZP8+)/BYZA>ZY\?(! \"/MbMKcR2#   &CaQOfO.!   %@_QOfP.!   %@_QIbS3#   'DbQ<WX>(! \"/NbM-FYO7+).AYY@$2HTQJHKTUD.!$0CSWWUN>-#"
    /* o */ "$.@PWXYZO9'!0FVUMJO]eR4#B]\\B.*/D_aC)PeS2\" \"1QeT5TaD(  !*IhfGT]=$   (EipRT]=$   (EhoRTaD(  !*IgeFOeR2\" \"1QeS5A\\\\B/*0D_aC(/DUUNJO]eR4#$-\?PWXYZO9'!"
    /* o */ "!(8N_efdW@,#&;YlnjimnaF,/PmjTC@Jaoa\?<`lS4&%-FfmOJke\?%  \"3WlUSo`7\"   -OiUSp`7\"   -OiUKke\?%  \"3WlU<`mS4&%-FfmO/QmjSB@Jaoa\?&<YlnjimnaF,!(8N_efdW\?,\""
    /* o */ "#.@S`dd]J3% -HbkieglfQ5$=_m^H>ASggL.LiaA+$'5Sj_=SiR/!  '\?aiKSfJ)   \"2WkRSfJ)   \"3WkRSiR/!  '@biKLjaA*$&5Ul`==`m]G<\?QhjO/-HblhdfliT7%#.BU`dc^M6&!"
    /* o */ "!(9MX\\\\XL8(!';Vb[SSZ_T;'2ReW=00<TcR3\?a`@(!!(@_a@GdU1!  \"2UdGIbM+    ,NcJIbM+    ,NcJGdT0!  !0TdG@a^>'!!'>^a\?3SdT;..;TcR2(=XbZRQYaV;'\")<PY[[YO;)!"
    /* o */ "!(:O\\^^\\P;)!'=ZgaWV`f[>'3Vk\\@11>ZkX5AghD)!!'BghCKl`7\"  !5^lMPm\\3!   1XlQPm\\3!   1XlQKl`7\"  !5^lMAghD(!!'BggC3Vk\\@10\?[kW4'=[g`VV`g[='!(:O[]]\\P:(!"
    /* o */ "$2L`daad`L2$5MhvocdqwhK3OkwqWBG^tvdI`z|iC+0JlztZc||e;#%>f{zac||d:\"\":d||cc||d:\"\":e||cc||f<$&\?g|za`z|jD,1LnzsXOkxrXCG_uudH5MhvocdqwgJ2$2L`daad`L2$"
    /* o */ "  ';LRRRRI3$!'7UiiipthK1$6TmnZZr~wgM4Nl{kE@^szzbRly~j\?-\?\\u~gd|}~j>$,Nq~gd|}~j>$,Nq~gRly~j\?-\?\\u~g4Nl{kE@^szzb$6TmnZZr~wgM!'7UiiipthK1  ';LRRRRI3$"
    /* o */ "*;Saa_a_N3$ @Ymoc\\coiN2#Xrs^E9GdshK1a{pM.&4UqvfIb{nF'!-JjyuZb{nF'!*Efyy_b{nF'!*Efyx]b{nF'!-JjxrUa{pM/&5VqubDXss_F;HdthI/@[opd]dphM2#*>Vba_a_N3$ "
    /* o */ " !.HWXXWH.! #-EckbbkcE-#(Bdq_CB]odE,+MquV1-MnsZ:7VsrR/+HjvhLOkwmL,)Fixu[OkwmL,)Fixu[6VsrR/+HjvhK+MquV1-MnsY:(Bdq_CB]odE,#-EckbbkcE-# !.HWXXWH.! "
    /* o */ "\"*9LY]]ZO<+\"+C]lqonqn_E,@bvtcSQasvcAVu{iH0.BcyvXb|w[6#!0Tt}df~sQ.! +Nr~gf~sQ.! +Nr~gb|w[6#\"2Vu}eVu{iH10DeywY@bvtcSSbtvdC+C]lqooro_E,\"*9KX]]YO<*\""
    /* o */ "!&3CPTUQD4'!'<WhibbjhX>(5Xsu`HG^tt\\:Fk|oK-,Gl|qPVu}i@%#:d|z^`{}g<#!6_y}e`{}g<#!6_y}eVu}i@%#:d|z^Fk|oK.,Gl|qP5Xsu`HG^tt\\:';WhjbbjhW=(!&3DQTUQD4'!"
    /* o */ "\"+<P^cc^Q<)!+Darwvwwr_B);`xyk]^lyw^:Nq|nN67Oo|oL[x{b9##:c{wY`{x\\3  4^yz_`{x[2  4^yz_[xza8\"#:c{wYNq|mM67Oo|pL;`wxk]^lyw_;+DaswvvwraD*\"+>R^cc^Q=+\""
    /* o */ "0QeggggggeQ05bysjggjsyb55bt]A88A]tb55bqQ-  *E]Q05bqQ-  #,40%5bqQ-       5bqQ-       5bqQ-  #,40%5bqQ-  *E]Q05bt]A88A]tb55bysjggjsyb50QeggggggeQ0"
    /* o */ "!\")\?YddY\?)\"!%2\?N[``[N\?2%-IZO<55<Q]K-+DQ@)  +H[K-#+.)#  &6\?6&       $/3,#       $/3,##+.)#  &6\?6&+DQ@)  +H[K--IZO<55<Q]K-%2\?N[``[N\?2%!\")\?YddY\?)\"!"
    /* o */ "!&1AR\\T>.%  ':Q^`^ZUK6% 0Rh`K<>T_N2$;bjL1&)>Y^G+Bie;#!\"+FcX4Eld6   \":ba;Fld6    7ab<Eld6   \":a[6Bid8! !(DcV19]cF/+0>UbN-+@U[QKR`cS:'\"(<T[W[`U9'!"
    /* o */ "!&7O\\^^ZJ4% %8VgcZ[dfR4#0Qi^D45HbeG)=cjH+!\"-LfV2Dje<#  $>db=Hkb9\"  \":diEHkb9\"  \":diEDje<#  $>da<=cjH+!\"-KfU10Ph^D46HadF)%8UgcZ[ddP3# &7N[^^YI3% "
    /* o */ " #*;XffffT2! )<RltjkwkI2!4XloaEIlxkS4KltaI.6_uydTlxkF.%0Mdsdd|~h9!!-D[qdd|~h9!!-D[qdTlxkF.%0Mdsd4KltaI.6_uyd!4XlobEIlxkS )<RltjkwkI2 #*;XffffT2!"
    /* o */ "$*6FX`[RC3% 4ES^ipqk\\D+ Ifqm`^homX8'Rt~oPAI\\pmU;Rrwc\?*,EkzlLRmhP2\"#>j~tRRleL1\"#>j~tRRooX6%+Ek|oNRrxc;.C\\qtaDIgujIDauwhL53Kgredu~x_;($1M`bbegaK.\""
    /* o */ " $2NbeedXA.$$2Liwvvyq[A.'Bewrcamun[A)Ho{hI\?OguqX1Pqzb:)4Rq|eIfwza8\")Hn~gWqzza8\")Hn~gJewzb:)4Rr~g6Ur{hI\?Ogx~g*Efwrcamxzu\\$2Liwvv{~u_C $2Nbeefg\\C,"
    /* o */ " !'-9KK9-'! !);O]jj]O;(!';XnxzzwnX;'-OnvlgglvpY;9]xlI88Il|tYPn{g8  8g~~gb{}g8  8g~~gYt|lE*\"8g~~g=axxcF4Cj}w].Sr}wgZasucE)Ccw}ywxucF.#.E]gggg]E.#"
    /* o */ "&4N]]\\]^]N4&7PhiZRS\\jhP7Kho[<./>\\piKSndG,!!.KgnSShS5%  '9UhSSdJ-#  #-IdSSdJ-#  #-IdSShS5%  '8ThSSndG,!!-IemRKho[<./=\\ngJ7PhiZRS\\jgN5&4N]]\\]^]N4%"
    /* o */ "!);MSQQSN=+\"(\?Y]M@@L][B)6XfN1%%1NfZ7Fhb<$  #:`gGQn]4!   2YlQVoZ2!   /VmVVoZ2!   0VmUQm]4!   2YkPFhb<$  $:`gF5XfN1%%1NfY7(\?Y]M@@M][A)!);LSQQSN=*\""
    /* o */ "!&1@HFFF<-$ (:Q^WIKY[J4%:[ogI16SmkO/Rry`9#(Fm{f>b|wZ2!%@h|sQg~vW0 #<f|{`g~vW0 #<f|{`b|wZ2!%@h|sQQry`9#(Gm{f>:ZogI16UmkO/(:Q]WJKZ\\J4%!&1@HFFF<-$ "
    /* o */ "\"+:KSSSSJ8)\",D_i_OSdj\\A*\?bwoM26Trv_<Ss}h=$&Bk}rQ`z}e8!\";g}z^d}|d6 !9f}|dd}|d6 !9f}|c_z}e8!\";g}z^Rs}h=$'Ck}rP>awoM37Uru^;+D_j_PSdj\\A*\"+;KSSSSI8)\""
    /* o */ "+AQZdggdZQA+0QeggggggeQ03\\mY@88@Ym\\35bqQ-  -Qqb55bqQ-  -Qqb55bqQ-  -Qqb55bqQ-  -Qqb55bqQ-  -Qqb55bqQ-  -Qqb55bt]A88A]tb55bysjggjsyb50QeggggggeQ0"
    /* o */ " ,FZaddaZF,  2WjfbbfjW2 #8`gH66Hg`8#6Nlg:!!:glN6Qlyh:!!:hylQ_z~h:!!:h~z__z~h:!!:h~z_Qlyh:!!:hylQ6Mlg:!!:glM6#9cjI66Ijc9# 5atibbita5  0QdeddedQ0 "
    /* o */ "UgU2    2UgUg~g8    8g~gUgU2    8g~g282&    8g~g        8g~g        2UgU        &282            282&    &282UgU2    2UgUg~g8    8g~gUgU2    2UgU"
    /* o */ " 2UggU22UU2  8gxlU22U[C2 8glI2&&2C[U2Ilg8    8ggUlxg8    8ggUlxg8    8gg2Ilg8    8gg 8gg8  &2Ilg 8gg8  2Ulxg 8glI88IlxlU 8gxlgglxlI2 2UggggggU2 "
    /* o */ "B[^RA+0RX<% NnlVA+0R\\J8+Nl_=+#%1\?TZBNkY1    1YkNNkY1    1YkNNkY1    1YkNNkY1    1YkNNkY1    0TeJNkY1    -KXBBZT\?0%%1;FG7+8J\\Q00R[E2' %<XQ00RX<% "
    /* o */ "%4MSD:=KZO2#5K[T@47KhfG/H^S;+%':]l[>ObG*! !-IaeIO`B%   $1McNO`B%    &C`OO`B%    &C`OO`B%   $0MaLM_F*! !-H\\\\CCXQ=/+->[bN41GZ[OIMYbW<)$3M[VQUYR@,\""
    /* o */ "!%,6DMC4.)# &6HTUPMOOA+!3OdbL:\?TdX9&@`dM4'+AaiP3D`P1# \"6^uf@D\\F'  \"6_zmDD\\F'  \"6_zmDD^I*! \"6_zmDDaT6% \"6^ue@AaaH1)*<]gP35Pc_PIJR\\S9&&6N[ZXXVM<)!"
    /* o */ " $2DOPPNE4& $5NXL\?\?KXP6$.MaO2%%2OaM-9^a>$  %\?a]8Bf_6!  !5\\dAGi^4    1YgGGi^4    1YgGCg_6!  !4[eB:`a=$  $<`_:/NaN0$$1NaN.%7QXI=>IXQ7$ &6GOOONF5& "
    /* o */ "!&:WfggfW:&!):UqxrrxqU9)>ZpxkRRkxpZ>NoviP47[v{oNRriH0$.PlxsRRqb9\" ,HcusRRqb9\" ,HcusRRriH0$.PlxsRNoviP47[v{oN>ZpxkRRkxpZ>):UqxrrxqU9)!&:WfggfW:&!"
    /* o */ "\"*>Weggf[D/#)@]szwwyucE+3Vrxm]Yeuu\\9;axrU:4FcujFBfwgB'\"-IjnMGjt_;$ $<dmNGjt_;$ $<dmNBfwgB'\"-IjnM;axrU:4FcujF3Vrxm]Yett\\9)@]szwvwq^C*\"*>WegfcU>+\""
    /* o */ "$->S`dd^L6'!0JaproqslU9%Dfvp[MRetnO.Vtv^<,1Jlw`9^wlI+!#9bxmJ^vd=%  3]xuW^vb<$  3]xuW^wkH*!#9bxlIVtu]<,1Klv^8Ddup[MRetmN-/HaproqrjS8%#->S`dd\\I4&!"
    /* o */ "\"*;P_ee]L5&!*@\\pwwwvlT8&:Zsui\\^mwnR4IlxgI6:RmxhERttV2\"%9[vrPUurN+ !.QstSUurN+  -PsuSRttU1\"#5YvrPKnxgH36MkxiE=^uvgY[jwpU5-EbtxvvwpZ<(#-BWbff`Q;)\""
    /* o */ " #/H]a_acW:%\".Gcnc\\eqiG+'=^m_C:JdkT9.JfbE-'7XoiM>\\iS1#\".Qrw\\RooO+  +Or{`RooO+  +Or{`>\\iS1#\".Qrw\\.JfbE-'7XohM'=^m`D:IagS8\".Gcnc\\bg]A* #/H]a_^WH3$"
    /* o */ "\"(9O^bc`R;)\"*@[mlcbjm]A+;]qkQ<:Mhr_\?NorU4$#2SrsT[wkD'  'Dly]_yh>$  #=iz__yh>$  #=iz_[wkD'  'Dly]NorU4$$3TrrR;\\qkQ<;Pjr_=*\?[mlcclm]B+\"(9P_cc_Q:)\""
    /* o */ "\"+=R`ee`T@-#,D`qqkjpqcH-<`vqZECVowc\?Mpxa=(':^wrOXwtT/! -QswY\\yrO,  *Lpy\\\\yrO,  +Lqy\\XwtT/! .RswXMpxa=(';_xqN<`vqZEDYpva=,D`pqkkqqaE,\"+=R`ee`R>,\""
    /* o */ " !,BR[``R6&\" !4Vc\\YYTJ=+!#8_aA11\?][6#(<ZW2  7eg;*9ELD,  7eg;3SV\?/%  7eg;3SV\?/%  7eg;*9ELD,  7eg;#(<ZW2  7eg;!#8^aA11\?][6 !4Vc\\YYTJ=+ !,BR[``R6&\""
    /* o */ " \"(8P\\\\^^M3% (;PXUR]lgN3\"1P^J4/=XibC*>]a\?%\");XdH6Qib<# !+J`HAbtd<#  (H_HBeve<#  (H_H<\\qd<# !+J`H1Kgd\?%\");XdH%6T_J4/=XibC ';PYUR]lgN3 \"(8P\\\\^^M3%"
    /* o */ "#*:OZYVN<)  *AQSPMRZP3\" 1U^D0,5MSA0$2Y_;$ &4GTI,1UX6\"  $<^X20PS4\"  \"9_Z30PS4\"  \"9_Z31UX6\"  $<^X22Y_;$ &4GTI,1U^D0,5MSA0$*AQSPMRZP3\" #*:OZYVN<)  "
    /* o */ "!%5LZ\\\\YL6&!%7Qa]TSY]Q8&.OeX\?0.8RcP.5^gF*! &Bf^6:dd;#  \";ec9=fb7!  \"9df<=eb7!  \"9df<:cd;#  #;dc95]gE)! &Cf\\4-MdW>0/9RbM-%6P`]UTZ\\N6%!%5LZ\\\\YJ4%!"
    /* o */ " !$2M^_XI9)\" '6GRXY\\]O9* .N[D34GdfP8 1Yc>##>iveG+\?ae>##;cvnO@\\qh>#\"5UloR@\\qg>#\"5UloR+\?ae>##;cvnO 1Yc>##>ivdG .N[D34GdfP8 &6FSXY\\\\O9* !$2M^_XI9)\""
    /* o */ "!(7L]de_P:)!&<Zmpkkqo]\?(1Urs\\FDZqtZ6\?fziB)'=bxlFKoza7! /UusPRsy^5! ,OrtSRsy^5! ,OrtSKoza7! /UurP\?fziB)(=bxkE1Urs]FEZqrX5&<Zmqkkpn[='!(7L]de_N9(!"
    /* o */ " %5L]dd^M6&!%7UkoiiolW8%.PmnWBBXooQ/9at_;''<`uc;AirR.  /SskCFmqN+  ,OqmGFmqN+  ,OqmGAirR.  /TsjB9at_;''<at`8.OnoWBCYomN-%7UkoiiokT6$ %5L]dd]L5% "
    /* o */ " 2UggggggU2  8g~~~~~~g8  8g~~~~~~g8 2IlxlgglxlI2UlxlI88IlxlUg~~g8  8g~~gg~~g8  8g~~gUlxlI88IlxlU2IlxlgglxlI2 8g~~~~~~g8  8g~~~~~~g8  2UggggggU2 "
    /* o */ "!%6SccccS6%!'7RmthhumQ7'.NkxkLLkxkM.1Vu|d;;d|wY46[w|b88b|zc=Afz|b88b|}lGAfz|b88b|}lG6[w|b88b|zc=1Vu|d;;d|wY4.MkxkLLkxkM.'7QmthhumQ7'!%6SccccS6%!"
    /* o */ "#-BX\\X[\\P:)!.Gcm[KVjlX;&BbwlF.=_umM-Qr}j>%1Rsw];Vv~i<#*Jo{lJVv~i<\"(Gn~tSVv~i<\"(Gn~tSVv~i<#*Jo{lJQr}j>&1Ssw];AbwmI1>_umM-.Gcn^NWklX:%#-BX]Y[\\O9(!"
    /* o */ "\",\?S\\[Z\\TA-#+DbofSRepdG,9^wrS44Rrx`;Gm}nG('Em}nHPs~mD&%Aj}sQUu~lC&$\?i}uUTu~lC&$\?i}uUOr~mD&%Aj}sQFm}nG('Fm}nH9^wsT44Ssxa;*DbpfSRepdG,\",\?S\\[Z\\S@-#"
    /* o */ "!(7IVZ[XJ9+#\"3NXSNQY]T\?,/IbW9,/@\\hU9GgpT/ \"2WpeFUutT/  /UsoOUuuT/  /UutTUuuT/  /UutTTutT/  /UsoOGgpT/ \"2WpeF/IbW9,/@\\hU9\"3NXSNQY]T\?,!(7IVZ[XJ9+#"
    /* p */ "-K_^ZZ\\_T<+#1YtsfWXikY\?)1YqfO78NahS/1YiN2%%0JfY11YfC&  $>bY11YhK/$%0JfY11YoaI57NbhS/1YtsfVWhkY@)1Yrka\\\\_S<+#1YjQ<8970'! 1YfD'!!!    -KT:%       "
    /* p */ ")AK@>GJG=/$ -OaO;79CKC/#-QaF*##.CP\?(-PZ;#  #9TI+-OX8\"  \"8VL,-P\\=$ !&<SG*-QbJ0)*4FL:&-PbO>=@FI=,\"-OZC:BED;,# -NU7)-.-'\"  -NU6!       *CH1\"       "
    /* p */ ",GRIJTYYL5%!0Wk^OJNZ`N2#0WiT8,-\?Y_D(0V_\?&!\".LcQ.0V[9\" !+GdU/0VcF*\"$3QbL+0Wl[C79K_X;&0VgZQSV]YA*!0T[C>IMI<+\" 0TV5'+,*%\"  0TV3        ,GH.        "
    /* p */ ".LXNJPVWL6% 3]p_LDHU]M2#4^oT6()9S\\E)4^iF( !)EbT04^gC&  &BcZ24^jH)!!)FbT/4^oV8**9S]E)4^qaNFHT[M3#4^lWKOTTJ4% 4]gF2463,$  4]e@%       /NT8$       "
    /* p */ ";YgbWQV^]I1$Cl~v`KK^oiM0Cl~sR2-Ehwd=Cl~pK*$;bzkCCl~pJ)#9azlCCl~pL+%<cyjBCl~sT62Jju`:Cl~v`MN_mdH-Cl~u_PQWUE/#Cl~rQ7230)# Cl~pJ)      ;Yg\\@'      "
    /* p */ "<ZaTNWb`Q;)!Em{oa]fqoZ:%EmzjO<D`vnM.Emv[7%0Ssv]:EmtU1!,Psyd\?Emx_=*3Vtu[8Em|oXHOfuiG+Emzoc`hmeO3#Emv_LNTQC2% EmsS3,.-(\"  EmsQ-       <Z^E)       "
    /* p */ "5S`XPWbcYB,\"\?hztgbitua\?'@j~tYBE^usT1@j}kD(*Glzc:@j}h=#$\?i|h>@j}lE)+Hmzb:@j~tZDG_urS0@j}vhcirs_=&@j}nYV_`U\?*!@j|hB255/'! @j|f<#      8XeU5\"      "
    /* p */ ",I]ZQNNSSC.#0WtoWC=H[Z@(0WukF+$.I^N-0Wug<# $9XR00Wuf;# !5UR00Wuh=$ %=YQ/0WvnK2-6NZH+0Wvt^MGNXO7%0WuqZLJKH7'!0WuiE0//,&! 0Wug<#      ,I`U6#      "
    /* p */ ")BRJGLQTM;)!-Pj_J\?@M\\U9$-RjX7'%2QaH)-ReJ*! 'EaP,-RcE'  &BaQ--ReJ*! (FbO,-RjX8)'5SaG(-RlaKAAMZR6$-RgWIJNPH6'!-RcI3353,$  -RbD'!!!!   *ER;%       "
    /* p */ "-K^YQS_e[C-#1Zvte^fstbD*1Zwu\\EG_trU/1ZwoM..KmvZ11ZwmI*)FkvZ11ZwrT9:UquX01ZxxhZ_ovjL,1ZwwlfjogO6%1ZvpYKJKC2%!1ZvjG.)*(#  1Zte\?&      -K]Q5$      "
    /* p */ "2M^_QGNWVI4&,DasiSFIV]O3\"0SofF.+>[`\? -PhV4#\"0SaB -PfO-! -O`B -PjZ7$#3VaA -PoiL42F^]< -PmgTJNWXH0 -PgUBHPM@.$\"0ReM2/1/(\" ,Dam[=(     2M]aZE,!    "
    /* p */ "AXdgd_[]aT2 :Vr~u_QVib8 '@gs^@/8YdG- 8`^=(!.TofG 8]S.  .TuuT 8`^=(!.TofG 8ds^@/8YdG- 8g~u_QVib8  8dsh_[]aT2 '@dcJ<8882& :VniL0\"     AXbaQ4#     "
    /* p */ "-GRI@GQXYE* )9AEIFBKZP4$!$&/92'-\?MF-   #&$!\".LU6        *KY8  !(.)\"%5LN2  \"1C@5>QO9&  !+<INV]J,    \"*9CGD7& !$%%&())(%! )9AA;-\"     -GTTJ4$     "
    /* p */ ".I_\\KBEQVG0#+JmmN75E]_E*&Cie>%\"-KfY5&Cia6! 'Beb<&Cib8\" &Aed=&Cjg\?&\"*Ge]8&CknN62>WbK.&CknSEEOXN5%&CigG:<\?<1%!&Cib:'&&%\"  +JmiF-#     .I_^M8'     "
    /* p */ "(<MK;:CKK;)!$4P[E23\?QQ;& *GX\?%!)B[O/ )DO6\" #8[Y4 )CL4! \"5YZ4 )ES:# $8XT2 )H\\G.*1FUE* )F[N\?>FOG1# )CQE=@C@2$  )AJ6*++)$! %6OT<(!     )\?RUC.#     "
    /* p */ "-@RYQJLSTF0#'4Me_G<BU\\H, $>^U5$'\?_Y6 #<ZL,!!3Y^: #<XI)  1V^< #<ZM-!\"5Z]: #=^Y:+/F^T3 #=``KAHVV@) #<\\WGFKJ=+\" $=YL3/0-'\" '5MbV8&     .CT]WB,!    "
    /* p */ "/H[YLJPUUE/\"*DfoZF@J^`G+\"6^kM/&.Jf[6 3]fA% #9`c< 3]e># !5^d> 3]gC& $=bb; 3]mQ4+4PhX3 3]o[HEO^\\A( 3]iPDJOL=*!!4]eB.11,%! '\?djJ.$     -D[^M7&     "
    /* p */ "+\?QQEAFLM\?,\"&9XfR;5>RXA(!.QbH*!'@_U1 -O]=# !5\\_8 -O[:\"  3\\a: -P]>$ \"7^^7 -PcK.%+F`Q/ -PeS>9BTU<& -O_J>DIH:)! -O[=,00,%! &9YbF,#     +AVZK5%     "
    /* p */ ";SbgaUPWaZ\?*3Pp~sWEPks]=%\?j~nH-8]voM\";i~mD(1VvsQ\";i~mD(2WvsQ\";i~mD(4[xsQ\";i~oK2>avkJ\";i~sYIShlU8\";i~s[MPWO8'%\?j~pP822.% 3Pp~sW9&    ;SbgcWA)    "
    /* p */ "7Pbfb\\Y^bQ2!/Lo{mWOathD)#;hx_<3LipZ9!9gvX2)\?^tjE!9gvV/'<[tlG!9gwZ5,Edq_=!9gzgLCYnfF,!9g{p_X`bN1\"!9gygPFFA4& #<hw\\:+)'$! /LoydC(     7Qbe_J-     "
    /* p */ "8P`aUIIUZL5&2TrxdE;OjlT3*Lqx\\5%9`wiB*LqvW0!1YwpJ*LqvW0 0WvqK*LqwY2\"4[wlF*Lqy`=/Cer]9*LqzfJBSd]C+*Lqx`E@GG:+\"*LqwY6*,)%! 2Tsx_=(\"    8RbdZF1#    "
    /* p */ "9O[]UMQ\\]N6%5SpxjQH[poS2*Ho{e>,BiziC'Fny]3\"7b{rO'Fny\\2!6`ztR'Fny^5#8c{qM'Fn{gC1Gkye\?'Fn|mTL\\mhL/'FnzfNKTSD0#(Gny^;/1/(\" 3RrzeA(!    <Sbe^I/\"    "
    /* p */ " $.55BQH8.$  .L^[Y_\\WI.  3^tdJ\?FWU3  4_t[4$.KW<% 4_tY1 *J_K, 4_tY1 *J^H+ 4_t]8)1JR8# 4_vgMBDIA+  4_wjTKH=.# !5`ua@2/)\"  )DhwdA'     /K_d^I,     "
    /* p */ ")C[[SU\\\\L4%!,Opq^SZifL0#,OnhJ4;Yl`\?',OjZ6$-KjjJ*,OiU0\"+HilL+,Ok]:'0PlgG),OnjP>E`lY:%,Onm\\V\\f\\A*\",Nj`LKQN>+\" ,NfS6.0.'\"  ,NeO-!!!!   )BTC)       "
    /* p */ ")CSOMRVVJ5% .RleQFIXaO1\".Tm[9)*=\\aA&.TgL+  -OeL+.TeH(  *KdO,.ThN,!!/QdJ*.Tn^>-/B^^=%.TofSILX^K.!.TiZLMPOC0# .TeK312/(\"  .TeG( !     +GS=&       "
    /* p */ "-K]ZQR\\aYE/#3\\vvj^amreF*3_zydG\?UpuY13_ztT1)Bhx^33_zqN,%>fx_33_ztU3,Fkx^33_zyeJE\\ssU03_zzm_`kn]\?'3_zu`RTWP=*!3_zqP601-&! 3_zpJ*      /Od\\@'      "
    /* p */ ",H[WNU`bU<'!1Yurb[cpqY7$2[xrT<\?ZslJ*2[xkC')FmuV02[wh>$%@kwZ12[xlE)*HntU/2[xsXAD]siG)2[xuc[cnlS3#2[wmTPYYM7& 2[whB132-%! 2[wg<$!!!   -LaU5\"      "
    /* p */ "0Qd^QPYVA+# 5bzlOCP`\\C,\"5bzf>*3Ne[=&5byb7\"&\?ckP.5bya5!$;bpV15byb7#*DddG+5bzgD5BYaM2#5bymUMX]M5& 5axiOEHC1%! 5bxc<*+(#   5byb7!      0QcS3\"      "
    /* p */ ".N^ULOX]U@+\"3]ujTHN`k^\?'3]sa\?,.FfoS/3]pU0!\"6]r\\33]oR. !3Zr\\33]rZ5#$:_qY13]ugI68OjjK+3]tiUNUadQ6$3]p\\EEMOD3%!3]nQ1*.-(#  3]mO,       .NZC)       "
    /* p */ "1RaWNS_bW\?*!7dzraX^mr^<&8d|oQ9:TpqP-8dze=$%@hw]48dya7\"#;ey`58dzhB)*EkvY28d|rYDG^slJ*8d{qa[bkiS5$8dyfLIRRG4% 8dx_9+.-)#  8dx_5!      2SbO0!      "
    /* p */ "-J]XLNX^WB+!2Zup\\MPbo`\?'2\\xmL20HkrR.2[we:#\"9ew[22[wc6 !6cw]32[wf<##;fvZ12[xoP76NmoN,2[wr^QUcjY:%2[wkPJRVM:(!2[wd<-11,%! 2[wc6       .MaR1       "
    /* p */ "!$*=U``U=*$!%3BMUYYUMB3%)AUN911<V`H*&7D;(  1ZmQ-!%(&\"  1ZmQ-       1ZmQ-       1ZmQ-!%(&\"  1ZmQ-&7D;(  1ZmQ-+JcX<11<V`H*-Qqp`YYUMB3%)D^da``U=*#!"
    /* p */ " 1Q\\SPQQK=)  7clRAAK[R1  7dh@(&7XZ5  7dg<\" 2UY5  7dg<\" 1UX5  7dg<\"!2WZ6  7diB*(9\\]6  7doSA\?I[S2  7dqZLMLF9(  7dlJ775-%\"  7dg=%##\"!   1SU5\"      "
    /* p */ "%:KGEMQQE0# (F`XD=BSZD*!(G^L/$)B^W7$(EV=$ #8[bB&(ES9# \"5ZdD'(EV>% #8Z^>&(G_O4(,D\\Q3#(F`XF@DRS<'!(EWJAGIG9)! (DR;,/0,%!  (DR8\"       &;E2\"       "
    /* p */ "#6LKDHOQI5% #<^]G<\?N[M/!\":]W6&&7VZ9\"\"9YM,  ,M]@%\"9XK+  *L_D&\"9ZO.!!.O]\?%\"9]Y:*+=WV6\"\"9]^H\?CPWE+ \"9ZVCCHI@.# \"9WL2-/.(\"  #;YK,!      #7MC,#!     "
    /* p */ "%;TTMPUWL5% 'EhiSEGW_N1\"'Ega\?+*=[\\<$'EdV1!\"1S`B&'EcS. !/Q`C&'EeX3##3T_@&'EheF21D\\X8#'EhiUJLWXD,!'Ee^IGKK@-# 'EcS4-/-'\"  'EbP-       %;QD)       "
    /* p */ "(\?XXLO\\aT;' *Jns`T[loW4#)JprS89SohA&)JokB&%@gmI))Joi\?$$<enK*)JolF))EjlG()JosX\?AZpc=%)Jot`V^igM/\")JomQISUG3$ )JoiA-//*#  )Joh>$      '\?[V7#      "
    /* p */ "$2EY`\\WWVM9&#-BclXHKW]F)!#4ZdB*.EXF)  0Xb<\"&<PA(  0Xb<\"&<PA(  0XcB*.EXF)  0XjXIKW]F)  0XncXWVM9&  0XgM975/'\"!$6[dB(\"    %3LhmW=)    &;R`bZG,    "
    /* p */ ",H[b`\\Z]U=+\")@\\mfWR_hW<(\",KbT;4JegN. (F]H+(\?aoY2 (F\\E'&>`oZ3 (F]H-.GehO. (FbYHK^iY=( (GgeXY^W\?+\" (GbU@;:2(\" \",K`J-$!!   )@\\jZ>(     ,H[`[F,     "
    /* p */ "&:QTHEKPN=*!#8\\dI79G[Y=& 2Yb>%\"/OeO, 1Xa<# 'DeY1 1Xa<\" %AdZ2 1Xa<# )HcR. 1YdC+*8T\\A' 1YgN;<GQF.! 1YfM;;<8-#  2YbA+)'$!  $:_fF+\"     '<V[H2$     "
    /* p */ ",G[dgc\\^ZD/$)\?[t~pZ_ndI,\"+In~hEMow]3 &Dm~g@Io|b5 &Dm~g@Io|b5 &Dm~hEMow]3 &Dm~pZ_ndI, &Dm~tb^ZD/$ &Dm~lI83)\" \"+In~g8     )\?[t~g8     ,G[dgU2     "
    /* p */ "0J`f_SOW_T:')Fl}qT@MhoV4\";g}oH+3Vrg>\";g}oH)+KpkA\";g}oH)+JokA\";g}oH*1Tqg>\";g}rS>IdlT3\";g}u_QV]Q7&\";g}rT\?<:/$ \";g}nI+##!  )Fl}rR2#    0J`gbR9&    "
    /* p */ ")>Vc`TNSVJ3$%:]vlM<G^eM. 0Usg>&1Rl_7 /Usf=$,Mkc9 /Usf=$-Nlc9 /Usf=%2Uo`7 /UskJ8F`gP/ /UtpYMSYM6% /UslO>=:0%  0Usg@)%$\"  &=_vlI,\"    ,E[d`L2#    "
    /* p */ "-F[^VMOYZI1#)GlwbE>UmjJ,$\?jx[3%>hx`7$\?jwY1!7b{h=$\?jwY1!7bzh=$\?jxZ2#;fx_6$\?jzb@6MkkK,$\?j{jRLX_N3#$\?jycI@A;.$ $\?jw[6''$!  *Hny`;%     .I`dY@*!    "
    /* p */ "+G^_TOU]ZF/#,Oru^HH^pfF**LqtU2,GksU/*LqsP,#9asY2*LqrO,\"6_rY2*LqsP-%\?fsV0*Lqv\\>;TmjI**LqyhVT_aN4$*LqwaLGHA1%!*LqtU4*)'#  ,OruV2\"     ,H`aN4$     "
    /* p */ "1H[`WKLVYJ1#*BeucF=OhgJ,!5_rY4&:`s_8!5_pT/\"4[vh\?!5_pS.\"4ZvkB!5_pS.\"6]uf>!5_rY7-BcoW3!5_tcIDRaZ@(!5_tcKEJH<+\"!6_qY9..+&! *Cft^=(!    1I]cYE/\"    "
    /* q */ "\"(6KXYVORZK-)>MMLLR_mrY1/S]A,+8UlrY11Yb=# )<VkY11Yb=# $0JgY11Yb=# *>YlY1.Q\\B/.;VlrY1(;JNOOT^ipY1\"&3HUVRLVjY1  %.4420DdY1       #=bY1       \"5QK-"
    /* q */ "\"&6R````aeV4+=JTYYYYbth;6[]\?1111Cig;;gd6    7eg;;gd6    2VX5;gd6    (89*;gd6    (99*;gd6    2VX5;gd6    7eg;6[]\?1111Cig;+=JTYYYYbth;\"&6R````aeV4"
    /* q */ "!%4FMMJBCJ>($2IRG<:@S`K+(BVH/$$-H^L++IW<$  #:WK++JU9#  !7UK+*GV>&  %=YL+'>SK5))2MaL+#/DRKA\?CSbL+ $0BJIE>FZK+  #*/1/*9UK+       !6UK+       !1H@)"
    /* q */ " '8O[[VPR[L.#5Te^QOYjs\\2*Id[\?..\?^q\\20VfJ+!!,Lj\\21YfF(  (Gh\\2.RfO0##0Ql\\2'A_aJ98Ids\\2\"/J_`XV[gr\\2 $/ANQMIVj[2  \"',.-/Hg[2       (Fg[2       &<UL."
    /* q */ " %3GSTOGFMA)\"1L]TF@GZgP-&@]X;(&2QfR.*KbL,  %>\\P.,OcI)  \"7WO.*JcO.!!&A^Q.%=\\\\@-+7TgR.\"-FZVIDHXeQ. #-@LMIBG[O.  \"'.10+8UO.        3TO.        /GC*"
    /* q */ "!'9MTQMIMWK-$7T^PA@K`p\\3*IbT5&&5Uo]30VdE(  (Fi]32ZcA&  &Cg]30UdF)  )Hj]3)HbV8((7Xp]3#4R^RCALar]3 &6KSPKHUl]3  $,3521Fg]3     ! %Af]3       $9TN."
    /* q */ "%4M_a][_egX9/LhqfYYiy~kA9^rgK8<Xt~kA\?fs^;'-Nq~kA@ht[8$*Kq~kA>ft_>).Or~kA8\\qiP=A[u~kA-Gcof[\\jy~kA$0GY\\YZgx~kA #*255;Ur~kA     \"-Mp}kA     \",C\\gX9"
    /* q */ " 2Ugd__dgg`G 8g~ubbu~~uT-Gm~mKD^s|uTGfx~kB-=^wuTTu~~kA%.TuuTGfx~kB-=^wuT-Gm~mKD^s|uT 8g~ubbu~~uT 2Ugd__hs|uT &28888B^wuT       .TuuT       +G_`G"
    /* q */ "\"-CYb_QKU_T8*EetnaZaqzjB5\\wrV<;Sq}lC>h|jB&%\?h}lCAk|g=#\":e|lC=f{lE)'Bj}lC3Xtt\\CAWr~lC'\?^onc[`r}lC!)<OYXLMh|lC !%,11,:b{lC      !6a{lC      !1QdY:"
    /* q */ "#7Xc\\ULO^X7#$\?joXICNlj\?$$\?ie>*)<ei\?$$\?hc6  6ch\?$$\?hc6  6ch\?$$\?hc6  6ch\?$$\?ie<((<ei\?$$\?jnTEANlj\?$#8Ze]ULToj\?$!)6==:3Bhi\?$ !\"##\"!6ch\?$       0RV7#"
    /* q */ "  (A]ggggeQ0%0<N`ggjsyb50Q_P>88A]tb50Q]E*  *E]Q0%04,#  #,40%                        %04,#  #,40%0Q]E*  *E]Q00Q_P>88A]tb5%0<N`ggjsyb5  (A]ggggeQ0"
    /* q */ "!%4KWWSMOR@(#3O`YKITfjN,'C`[>,,>]kP,+LdO.!!,MfP,,OcK*  (HcP,*LcO.!!,NfP,'C`Z>,,>^lP,#4O^VIGTinP,!%5ITTPO]hP,  $-5865KcP,   !\"\"\"(FbP,       %<QD)"
    /* q */ ")\?R]`\\[bgbM-/QildY_s~y[21Yl\\G8Fj|x[22[hI.%8`wv[22[fB%!5]tv[22[hI.%8`wv[21Zm]G8Fj|x[20UnndY_s~y[2*DY``\\_lwv[2#+2787@Uir[2      .Ibp[2      +\?R\\M-"
    /* q */ "#-BY_UOWa\\D**E`k_NM`vsT..Si]C28UtvV//UdL1%.PrvV//UbG-#,NrvV//UiT7(1RsvV/,LfgQ\?D^vvV/%5Mb`TUfxvV/!$1AHDH]vvV/  #'))2RrvV/     !-OqsT.     !+E\\\\D*"
    /* q */ "!*@Xb`TMW_N/&>`trf_esyb6.Sst[BAZt}e75`zlE)(Dl|e76c{h=##>i|e74`zlE))Fm|e7.Ssu]DC\\u}e7&>_rpf`hv}e7!*\?T]\\SUm|e7 !&/440@g|e7      \";g|d7      \"4UeR1"
    /* q */ "#-<OZP;<KM@--DQUWSNZg\\C,8WU>37HblT3#<[Q/!%6WhO, <[N, !/QgO, <\\Q/!$5WhO, 9YW=-.B`kO, /IWTLFK`jO, $1ETWNHYhO,  #+376=XiR1\"    !-HeqbD,    \"2N`c^K0"
    /* q */ " &9R\\YY_]L6'!,Jc^NN`iS4%'=ZcJ00J`L,!1TneA&&A\\J* 3Yqe\?%%\?[J* +EabC*+E]J* #0OcTADYeK*  (AZ\\VXfjK*  $0=CCFWdK*  !#&'(-F^N.\"     \",Hd\\\?)     #.EYYE,"
    /* q */ " $2CNE03JYK/&5CD>53LhdC)3JE0%\".Pk]5!<T@%  '=YW4 =V\?$  #4QT4 :RA(! )C_X4 /DE6,&0Pk\\4 $0>DC:2EaY4  #.=H@-2OT4   \")/-&,JS5!     '5CX_C)     ,ETZ\\K/"
    /* q */ "$1EQQKFOXTF0/K[M=>M`^F5);]\\:%&:TQ2!!\?_R0\"!-IN1  \?]M-! ,HN1  \?`T2\"\"/JN1  :]^>)*<UQ1  -HYN@\?L]S1  #.@LMHGTP1   \"(0415KN2!!     %9U[F5)     )@W[TF0"
    /* q */ "%5IOIHOZ_O8)2P]M:7IgrX5%=_Z:%#7^oT. A_Q/!\"4[nT. A^N-!\"4[nT. \?^U3#\"6]oT. 5SZG74EepT. (:NRLJSjqT. !&3<=<GcoT.  !#$%&7\\oT/      %<br_=(     '\?Yb[H0"
    /* q */ " &4@B><@IG5&#4LM<25EWP6$*GXD)!&9MG.!4X[8\" !.BA+ 7]]7\"  *@@+ 2W^=$ !.DB+ +HXF0),>RF+ #3HLA9:IXH+  %2>\?:6=LD+  !$(*)&.AA+       %5KJ3#      )=NL8'"
    /* q */ "$1HURJCFVYF.,I_YD:\?TfY;(3W]@)$+G_L, 6WS1! \":XJ* 7WP/  !8WJ* 6XU4\" $>[K* 1S]G1+1J_K* )@WXLDAO_K* \"+=KLG=EZJ*  !&-0/*;WK,!     #-GaY;(     &7M\\YF."
    /* q */ "#0FSPJHMWTB-+G_VA8AZn`>(5\\dC'\"-Nk[3!=c_7\" &BdY2 \?d]5! %\?bY2 <c`9\" 'DfZ2 4YeG+%1PkZ2 )D\\WC;CYlZ2 \"-AMLGDPfY2  \"(.210CbY2      $1Kga>'     )<P^[F."
    /* q */ "\"+\?MKE@EQQ\?+'@YR=4:RfY:&1VaB'!)GcS/ :a_7! #;\\Q. <c^5! !9[Q. 8_`9\" #=]R. /Q`E*#,JdR. %;TR\?6<SfR. !(8FGB=I_Q.  !$+00+;[Q.      \"*CaZ9&     %3HYVA+"
    /* q */ ")C^ea_dggeaN,Orxgar~~xgI:[utUE[r{tU3Xr{rO2:[urO,g~~rO,,OrrO,Xr{rO2:[urO,:[utUE[r{rO,,Orxgar~~rO,)C^ea_gr{rO,#,588:HawtU3     ,IgxxgI     /NaeeaN"
    /* q */ "+AZaYU\\dgaN4=_umRI^v~qN.Imy`<2Or~mD&Kpw\\6-Lq~mC&Kpx]7-Kq~mC&Kpza:.Lq~mC&FjyiD8Ss~mC&8UmkUNav~mC&'8MUOQcw~mC&!%,00:Us~mD&    $6Wt~qP1    '<UcgbQ7"
    /* q */ "%7P\\XTZcgfT31TniOCVr}|d7:exa9)Dk}|c6<gy_4%Aj}|c6<gy_4%Aj}|c6;gy`6'Bj}|c65\\sgF8No}|c6)AZaUP_u~|c6!)9DEGXr}|c6 !%()-Gl}|c6    !)Gm}|d7    !+C]gfT3"
    /* q */ "&9R]WQWadV\?,4VoiOCWszb<'@hv^8+Gny]4!FmuV0&Cly]3 FntT/&Cly]3 CkvZ4(Dmy]3 8]reF:Qqy]3 *A[aUO^uy]3 !)8BBCUqy]3  !$&'-Hny^5!    #1Pq{gD+    %7Paf_L3"
    /* q */ "%5MZSHIV_[K52RlhL<KiymK/Chv_7&;byj@%NqwZ1!1Vtj\?$RtwY1!/Ssi\?$Kox[2\"4Yvj\?$<atb=,Aezj\?$,GbdOANj{j\?$#-\?LJCHawj\?$ !&,/-6Vtj@$    !';\\vnK.    \"-CXc`N7"
    /* q */ "&6M\\ZQLT\\ZN84TnmWGRkxpS4Cjzg\?+\?g|oJ*Mq{a5!4_znG(Psz_4 3^znG(Lq{a5!4`znG(AhzhA-Ag|nG(2RklXIUn|nG(%4IWWNQhznG( #*152=`znG(    !(Bf{sS3    \"0J_ecT;"
    /* q */ "\")9MUW]dbVB+*@QPIJ[rnQ9(1W`B+*Bhd;%!4^d<#!9eb6  4^d<#!9eb6  4^d=#!:eb6  2ZfG.-Eib6  .Ri]ML]qb6  )BWYTTarb6  #+2444Hjb6       \"<fc;%\"     $:WT:*$"
    /* q */ "!+@OVK/+\?\?+!\"4T]Q@+1TV5\"\"2LL5(#5`d<#!'/.%  7dh>#       7dh>#!&,+$  7dh>#\"2JG-  7dh>##<ba=)#7dh>#\"7Y]F5'7dh>#!*8<6/%7dh># !#$$#!7dh>#       1SV6\""
    /* q */ "\"*=OSNJNSH6''\?VSE=C[eM1$.R_B)$/QbF(!3[_8! )J^D& 4]_6  )H]D& 2Z`:\" )J^D& ,N^H1+5UbD& %7OUIBH_dD& !&5EIEFWaD&   $*..3L^F(!     %7UgT6&     )\?U^V@*"
    /* q */ " \"/J]^[_d`H+ %<_k\\UdwuU/#.Jf_A7OotU/'>\\kU3*CgrU/*GflR/'\?bpU/'=[jV4+BeqU/\"-IgcG<PnsU/ %;]i\\VbutU/ !-ETTT_orU/  $,358GbnU/  !\"\"\"&8YlU/      #0JXG+"
    /* q */ " &7P_`UOW`O/\"2RlnaX_pw^4'Cfq[\?9Nlw^4.RpkI+%:`t^40WsiE(\"6\\t^4,MnnP2,Bfv^4%<_rfOHZqx^4!,Gajd]`mv^4 #.\?LOHI`s^4  \"&*,*5Xr^4      !1Xr^4      !.K^O/"
    /* q */ "\"+AXb_TOY]J-'\?arma]ftv[2-RrqT<@[uy\\21Zvh@&*Hnx\\22\\ve<#&Bkx\\21YvkE+.Kox\\2,Nos\\FH`vy\\2%:Yllc^gvx\\2!(9LUTNVox\\2 !%+///Djx\\2      %@ix\\2      #8WbM."
    /* q */ "\",AQSOOT\\\\H,(@Z\\H<@RmtW0.N^J.#&>hvX00QV8$ !7duX00RS3!  6cuX00RX<& !8duX0.M_O3)-EjvX0(>X\\KBFWpvX0\"+=LNKKUmuX0 \"'.120@etX0      !6btX0      !2R_J,"
    /* q */ "!(:NTQLGLTD)$8U]M@>I_kQ-)HbQ2%&5ViR--PbE'  )HdR--RaB&  'EcR-,PbG(  *KeR-(FaU7)*:ZkR-#6R\\OCBLalR-!'6GNMHETfR- !$+130/GcR-     ! &DbQ-       %;QE*"
    /* q */ "\",BW\\WONY^I,'@al^NM\\quW0-QqjG/2KmuW00Xue:##:dtW00Yud8!!7btW00Wuf<$%>guW0-OolM68PouW0&<[j`SP\\puW0!)<OTPHMhsW0 !&-10,9`sW0       4^rW0       /O^I,"
    /* q */ "!*\?U_[OJS\\M/&=_phWP[nv_4-QqoO43Jlya53\\wf=$\"8awa54`xc9\"!4^wa52[vh@%$;cxa5,NpqU;9Pnya5%:[mh[T\\oxa5!);OXUJKewa5 !%,11,8^va5       3]va5       /NaP0"
    /* q */ "  +FZZTV^Y>&!#3WfTDJagH(#,B_]=(1RdH(%9VfW5\"-PcH(&>]iV4\"-PcH(%6Qf\\8#-PcH(\"+@^bD/7UdH(!#1PaTGMahH(  (=MNKRfiH(  #+133>ZfH(   \"\"##/QcH(       *DR>&"
    /* q */ "!$+:P[[P:+$!#1FOOOOOOF1#%\?a\\;,,6LN6$%\?`Y2  %02)!#1E@*       !$)(#       !$)(#       #1E@*       %\?`Y2  %02)!%\?a\\;,,6LN6$#1FOOOOOOF1#!$+:P[[P:+$!"
    /* q */ "!'6N\\[VV[U8##5TgcRO`phA%$\?ccH11FdeA%%AbV3#\"1TaA%%A`S/! ,P_A%%Ad\\:'':[cA%$;^hVAAWnhA%\"-E[bYV`ogA% #,<HIEI]bA%  \"&)*)1P_A%       +M^A%       (AO8#"
    /* q */ " %6JSQLGOP7#!0N[M\?>Kcc>$\"9\\W6%':\\b>$#=^Q- !.P^>$$>^O, !+M\\>$#=^R. \"1T_>$\"7YZ<+-@`c>$!,GXQFEOcb>$ #/AKLGGW^>$  \"(.1.2M[>$       *J[>$       '\?L6#"
    /* q */ "!':S_\\QNYX>'#5VmiYS`snJ)&BipS77RqoJ))ImjD'&AhnJ))JnhA&$=fnJ)(HmkF)(EknJ)&@epY>=WsoJ)\"1Phi[U`soJ) %4JVSJPjnJ)  #+00->dmJ)      #:cmJ)      \"3RY@'"
    /* q */ "\"(4GTW\\]J,  &7GJHIXjW0  &7B8+*BcW0  \"(+&!#=bW0  \"(+&!#=bW0  &;H;,*BcW0  *JcZKIXjW0  (B[]XXcnW0  #+4889MgW0       #=b[5$!     #=ehK3%     \"5V`R;&"
    /* q */ "#.@LH>;EXX>''@ZXA11EgjE'.PdM-!#8ahC&4ZdE( !3\\gC&5\\eD' !4]gC&1VgM.#%=ejC&)Fa\\D78MmkC&#2IVRKHSkjC&!$-6<;7AagC&  !\"$$$4\\fC&     !'>cjH(     \"+BZ[C*"
    /* q */ " '8HIDCKWN0!%9TVC56Li]4!+LbM.\"&Bg^3 0VcC& $Ag^3 1Xb@% $Ag^3 /TcF( %Ag^3 )F`U9+.Hi^3 \"2MWL@@Sl^3  $0>B\?\?Pj]3   \"&)*-Eg]3      !*Gjb:#     \".G\\W;&"
    /* q */ "!*;HIEDKSC* &=VS>32E^O, ,M]C( !8ZO, 0TZ7\" !8YO, 1VZ6! !8YO, /T_@% !8YO, *H_U<00C^P, #2JVNFCQbO,  #-8=;8G^O,   !#%&%9YO,      !(B`W4\"     #.EYR9&"
    /* q */ "\"*>RWQS^dX;%(@]hYEMk|lC&0TofD,<f}lB%7^t`9%9e}lB%8`t`8$9e}lB%4Zse\?(:e}lB%-LjkS=Gj}lB%%7P_[PWo}lB%!%0=A@Mk}lB%  \"$&(=g}lB%     &Bj}oJ*    !*C]f_H-"
    /* q */ "#.BSUNMWbZ='+GcgR=A\\umE(7^s`;%-NrmD&\?itV1!)JpmD&@jtU0!)IomD&:cu]7#,MqmD&/QlhK6=ZumD&%7P]UILawmD&!%0:>;>UsmD&  !#%%,JpmD&    !&7UspL,    !,BUbaL0"
    /* q */ "#/DTTKHS]S7$+HehS<@]td;#4]tb<%1Xtc8!9euY1 0Xtc7!:guW0 0Xtc7!8dv[4!0Xtc7!1WqgF0:]uc7!'>ZdWFJdwc7!!)8EGAE`uc7! !$(**6Ytc8!     %;`vhA'     *AYc]E+"
    /* r */ "4S_QEL\\cc_K.;fwkaabaaaQ2;g{vlZC88<:+;g{r^C+\"#%'$;gwbA,#  !!!;guW2\"!     ;gtU/       ;gtT.       ;gtT.       ;gtU0!      ;gtW3$!     4U`J0$!     "
    /* r */ "(<W`SINY_T<)(CjwgSOTYR<*%@iwaC2011-&$\?ivY3\"  !\"\"$\?itU/      $\?itT.      $\?itT.      $\?itT.      $\?itT.      %\?itU0\"!    'BjuX6($!   (<YaM5*%!   "
    /* r */ ".LaaVFGV]YF,2[wzmVLPSRB+2[x}nQ<2/0,$2[x~jB*#!\"! 2[x~g:\"     2[x~g9!     2[x~g9!     2[x~g9!     2[x~g9!     2[x~g;#!    2[x~iA)#    .LbfX<+#    "
    /* r */ "(\?TP\?AP[_XA)+Llm_\\\\ZYS\?(+NqxjT@420*#+MquZ9'!    +MqnG)      +Mqj@$      +Mqi>$      +Mqi>$      +Mqi>$      +Mqi>$      +Mqi>$      (A\\W7#      "
    /* r */ "6Vfgf\\NQ]bR4=h}~}r_Y^`Q3=h}~}pUB<93'=h}~|hD.'##!=h}~{c9#!   =h}~{b5     =h}~{b5     =h}~{b5     =h}~{b5     =h}~{b5     =h}~{b5     6VfgeQ0     "
    /* r */ "6VeaTIN[ceW7>i}zoghmoq`;>i~}xpcUOOE/>i~~vaF3--*$>i~}nK.\"    >i~|h\?%     >i~|e;#     >i~|d:\"     >i~|d:\"     >i~|d:\"     >i~|d:\"     6WgeS3\"     "
    /* r */ "2P__YJCN]dU4;ezztgdmw{g<<h~~|uojhi[8<h~~}rZF>@=,<h~~zc\?)$%&#<h~~vW1!    <h~~tS.     <h~~tR.     <h~~tR.     <h~~tT/!    <h~~uV3#    5Vgg`J0#!   "
    /* r */ "(>RTE62\?V]G+,MimaUR\\loR..Sryvphbb\\E*/Uu~~rYGA;1%/Uu~~j@)&%#!/Uu~~g8     /Uu~~g8     /Uu~~g8     /Uu~~g8     /Uu~~g8     /Uu~~g8     +G`ggU2     "
    /* r */ "+EUYP\?>O^`M.1Xrvnaboxw]33^y}{upkgdP/3^z~|r]G><5'3^z~w_\?*$##!3^z~qO/\"    3^z~nH)!    3^z~mF'     3^z~mE'     3^z~mE'     3^z~nF(     /NcgZ=&     "
    /* r */ "B]gggggggg]BB_pz~~ymgg]B+:Sq~~nL984+ 'EmwlW5\"    'EliG2'!    'Ekb5       'Ekb5       'Ekb5       'Ekb5      +:SpiG4-'#! B_pywl\\F5)\" B]gggg\\F5)\" "
    /* r */ "2PP55R``aeV40KTJJTYYbth;%-A_^@11@_]7 !:gf7  *@A, !4XW2  \"'(#  (76'        !#\"!                              %-1111-$    0LYYYYK/    2Q````P0    "
    /* r */ "7JV[T@<MZ]U=3DRcjZORW`aF%+5QiaJ:7CM=  *J`M2&$*0*  )I[@%  !!!  )I[@%       )I[@%       )I[@%       )I[@%     \"%0O^D*$\"   (5H`iV@2'!  +<O\\_WI8)\"  "
    /* r */ "3GTUH<ES[`V;0E_meSNOUdcD$3SpnS;02DN< +NnfB(!\"*1+ +Nl]6\"  !\"! +NkZ2!      +NjY2       +NjY2       +NjY2      \"/Pl[5$\"    -B_qgL:-#   5L\\c_VI5$   "
    /* r */ "K_egfZGDTbcOGbv~}r^Xbnu_.Jn~~xkZMTg[$Ak~~wdJ47MJ$Ak~~qQ3&&00$Ak~~nF(!!\"\"$Ak~~mE'    $Ak~~mE'    $Ak~~mE'    .Jn~~pN1%!  Gbv~~weL2#  K_eggeaP5#  "
    /* r */ ">Vaeg^NN[b[C9O_q|s\\S[feK'-\?ayoO:;FK>  2Zxi>''-/*  2Zxg8 !\"\"!  2Zxg8       2Zxg8       2Zxg8       2Zxg8     $+>ayjC-'\"  0G]q|t`M8&  3L^ege_Q;'  "
    /* r */ "F\\dg_J<AP\\`O@`w~xfSJM[k\\0Ss~{nV=3\?UQ,Os~xcC,$,;;,Os~sT1#!$)(,Os~rN+  !!!,Os~rN+     ,Os~rN+     ,Os~rN+     0Ss~rQ0$!   @`w~v`I8(   F\\dgd]UD,!  "
    /* r */ "ARXZZPBHXbaKBZnwwm\\W\\foZ-Ei|~u^E8CYR\":e|~pM.#*<<\":e|~j\?$ \"&'\":e|~h:!    \":e|~g:!    \":e|~g:!    \":e|~g:!    (Ah|~jA)#   <Xq}~rZC.\"  CYcggd]L2\"  "
    /* r */ "7O^ccS:6HVU>1Jfx|mPCKXZC$5Yv~pR=8>B6 /Tu~kD+&(*' /Tu}e8!  !  /Tu|c6      /Tu|c6      /Tu|c6      /Tu|c6     \"3Xv|e;%\"   .Fey}nR:)!  4L]efbXE-!  "
    /* r */ "&5BF>57HXQ<((;Q_\\SR\\hgN.&4NgdTLJSbU1\")EbW;/,6IE, $@^M-! $,,$ $@]K*       $@]K*       $@]K*       $@]K*      \"(D`N/$\"!   ':Vj_G8,$   *CXa^SD3%   "
    /* r */ "1HV[Q@BPZ^S6.BYnkULMS`\\<$+DjpT;01AG5 \";gkD)\"\")/) \";fe:\"  !\"! \";fc7!      \";eb6!      \";eb6!      \";eb6!     \"(Ahe<&\"    +=VpmS>-\"   0GYbaXI3#   "
    /* r */ "1NUD@LW[]ZH-7ao^VVUTWXJ.7cvjV@30152'7cubD,\" !\"\"!7cpR3$      7ckG*!      7chB&       7bhA%       7bhA%       7bhB'\"!     7bhD+%\"     2RV<*%\"     "
    /* r */ "7T_TGIWad`N2@iyqhghhij[9Ak}zseSGEKH3Ak~xeI3)(,.(Ak~sS1#  !!!Ak~oJ*      Ak}mF(      Ak}lE'      Ak}lD'      Ak}lD'      Ak}lD'      9XfY;%      "
    /* r */ "%7MK53FVZM5$%=_cOJPQQE0##8^m`O=2/+$ !3ZlZ\?*\"!!   2XdH.#      2X_>&!      2X]9#       2X\\8!       2X\\8!       2X\\8!       2X\\8!       -JM2!      "
    /* r */ " 0P[J<@MWJ.  5athYOPRE,  6azwdF51,$  6a{za9$\"!   6a{z^4      6a{y^3      6a{y^3      6a{y^3      6a{y^3      6a{y^3      6a{y^3      0QecN.     "
    /* r */ " *DWOAGWXD*  .RojZVXTA*  .Ssq[F92+#  .SslK1&\"!   .Srf\?&!     .Src9#      .Sqb7\"      .Sqa7!      .Sqa7!      .Sqa7!      .Sqa7!      *F]Q2!     "
    /* r */ "!2Q^RCHW^O1!!8cwm`]]ZK0!!8e{ufS\?4.&!!8e{nS9)\"!! !8eze\?(\"!   !8eya7\"     !8ey`6!     !8ey_5!     !8ey_5!     !8ey_5!     !8ey`5!     !2TcP0!     "
    /* r */ "7M^]KET_`[L68Slsf`mpeYJ4-Bbwwsn^E6/'%7\\w~rY\?+#\" !2Yw~jB(\"    1Xw}f9!     1Xw|d7      1Xw|c6      1Xw|c6      1Xw|c6      1Xw|c6      ,JaeR0     "
    /* r */ "(A[b\\PKU`ZA(+Np{uh\\\\_X@(+Nr~{kQ\?84,#+Nr~{f\?'\"!! +Nr~z`5!    +Nr~z_4     +Nr~z_4     +Nr~z_4     +Nr~z_4     +Nr~z_4!    +Nr~z_6\"!   (B]gdP1#!   "
    /* r */ "(@YbWC@Sb]B(+Mp{ra`kqgI*+Nr~zqg[QI8&+Nr~{nR8-*&\"+Nq~w^;%    +Nq~qO.!    +Nq~oJ*     +Nq~oI)     +Nq~oI)     +Nq~oI)     +Nq~oI)     (B]g[\?'     "
    /* r */ "     2UggggU     8g~~~~g     8g~~~~g     8g~~~~g     8g~~~~g28888C[ggggUUgggg[C88882g~~~~g8     g~~~~g8     g~~~~g8     g~~~~g8     UggggU2     "
    /* r */ "!&;Ygc\\\\S:&! %Ak~t_WO8&! $\?j~lF3/(\"  $\?j~h:\"!    $\?j~g8      $\?j~g8      $\?j~g8      $\?j~g8      $\?j~g8      $\?j~g8      $\?j~g8      #7XgU2     "
    /* r */ "%;Xf_PN\\eX;%'Dk}ynkqtd@&'Dk}}zo_UI4$'Dk}~|gC0,&!'Dk}~za7!   'Dk}~z`6!   'Dk}~z`6!   'Dk}~z`6!   'Dk}~z`6!   'Dk}~z`6!   'Dk}~z`6!   %;XfgdP0!   "
    /* r */ "\"4Sb\\NGS`U5\"\";f{vjdio_9#\";h}|sfXQE/\"\";h~}nO7.*$ \";h~{c;$!   \";h~y]4!    \";h~y\\2     \";h~x\\2     \";h~x\\2     \";h~x\\2     \";h~x\\2     !4VgbM.     "
    /* r */ "*AU`\\JAIW^P1&9XsucTQYeZ6!+Lqv]C79IJ1 )JprP/#%/2( )JpqK*  \"#! )JpqK*      )JpqK*      )JpqK*      )JpqK*      +LqqN-\"    &9Ytu[\?-$   *BXccYI6&   "
    /* r */ "'7IVUD9>MXM0$.Fgp\\KLUbX4 \":dt]@57EG0 !7crT0\"\"*/' !7crR-  !\"! !7crR-      !7crR-      !7crR-      !7crR-      !8crR.     $-Fju\\>-%   '9M^cYJ:)!  "
    /* r */ "CYbfea``ac^G=Uhx|xqe_feL(5Rr~ziJ;CH: )Io~y_9'+/) )Io~wY3\"\"#\" )Io~vX1!    )Io~vX1!    )Io~vX1!    )Io~vX1!   '5Rr~w^=-&! 9Rhx~zm[G3$ ;Tbfgfc\\J4$ "
    /* r */ "BZdfgW7',@SE>Yo{~pSEI\\jR)<_x~zqidfeJ 1Yw~~|nVLG7 1Yw~~{c<*)% 1Yw~~{`4    1Yw~~{`4    1Yw~~{`4    1Yw~~{`4   )<_x~~{e@*# >Yo{~~}r]B* BZdfggfd\\F+ "
    /* r */ "5DMRSH45GVYF2E\\oteNQbmoU%5Vu~ue^Z\\dS -Qt~yfK99GE -Qt~vZ6$$,- -Qt~rO-! !! -Qt~oI)     -Qt~nG(     -Qt~nG(    !/St~oK,\"   (>\\t|rY>,\"  .DV_b^VG2$  "
    /* r */ "6LZ^[J21EY[C1KixvbINcrnN$;d{|n[XZ`dL!6a{}oU@6=LB!6a{|gA(\"'20!6a{{b7! !##!6a{{a6!    !6a{{a6!    !6a{{a6!    #9c{{c9#    /Jk||lL3&!  8P`ffaT@+!  "
    /* r */ "+DQC5=O[_ZF,.Qh^RVZZZVC+,OmncTB632,$*LnpW=*\"!!! *JlgC*\"     *Jj]6#      *JhW0       *JgU/       *JgU/       *JgU/       *JgU0!      '\?UH,!      "
    /* r */ "7R_R;:N_ffY<;bxmXZinnm`@6_yxpj^OHGA12Zw}t]\?-(('$0Wv|jF*!    0Wvx^7#     0WvuU0!     0WvsQ-      0WvsO,      0WvsO,      0WvsO,      ,Ia^D)      "
    /* s */ "0Qb\\SOOOONA+5bvhVOOPSUF,5bsY:003<C;)5bsZ=.%#,40%5bwk\\I.!$'%\"0Qc_YO\?8870%%0653\?ZggeQ0     2Ujsyb5     &2A]tb5$.43126>P_Q0.L\\WRUa`N<0%.L\\WRUa]A(  "
    /* s */ " %<ZggggaRA1&1LowlggaRA11C[riG8861+&1C[riG2'!   &1LowlW5\"    %<[nynL984+ \")5Mnymgg]B   \"5WggkupN   !'288DbmN+4888888B[dHB]gggggge`T=B]ggggggaRA1"
    /* s */ "1O^_```aS4#!9bn`YY\\aW=-%:egB115>A>5(;gd6  #).1.%6Z]B4432.(#!+>LW\\\\XQC/#!#*9Q\\\\\\\\UF8)#(-244=O]eY5)87'  -H`sh;2OR<11<Rai[68`l_YY^idP=+3Uda``acU7&\""
    /* s */ "$0>N[__V@+$!(>RZYXXP=,$!,J`T;10/+'$!-OfS/  !\"#\"!+G^T>440)\"  &8IRWZ[Q:(\" \"*4BRZ[WJ=0$!#&+034=S\\F+       0UjR.\"'+.001<U`J+&6GQVXXXUK8''9LX]__YG5)\""
    /* s */ "%2FVYXXQ@,\" 0JZWNIJMH6% 8Z[A.)*2:2% ;^^A,$\"$(&\" 7[gXF6-($!  .GZ_ZQJD7)\" $-8BJS\\_T=+# !$(.:HV^WA+%+)#\"%,>YfS3.\?=0*),<W_I-0GROKIKQVI3%(:MWYXXTF2%!"
    /* s */ "$0BTZYYXO<*\",FZ[SLKMMD4&4XbI3+*-492&6]dG/'$#%('\"3Yj]K\?6.($! ,EZ`\\WQJD9-##,6\?EJR\\c]F,  \"%)/8I_mZ3#('#!\"%0Ki^5)8:0*)+3KcW2+@LLJIKPXWD+'6GSXWXXP>-$"
    /* s */ "&1BVcggdXC.#3Mcmnnnmk\\\?'>cqaNGGISU\?'\?enR7-**27.#5Vh]J<1+(&#!'9QYVPLHB7)\" %/69ANX^Y@($'$!\"(4BZjV41\?9.)),9Um`;=Z\\PIGJVhoY77Uhlnnopm]B+(7L[dgf`Q<+#"
    /* s */ "\"*>UaddbYF1$)B`lhcbde[A)4Yo`E76;EI;(8`oW6%\"#'+(#0QlfO\?70)#  %9Udda_VH7(!!&3@LW_bcZ@)!!\"%*07CZm\\7(1/&! \".Nog>6PSC857D]p_96VgfcbchkaG-):M]dddaT>,#"
    /* s */ "\"+\?S\\^]\\XI2#(A^g_WUW[S:%0VkY=1/18:/#3\\mR2$!!\"$#!.QkcM=50)$! &:Ucc`\\VI8)\"!&2ANW^dg[@(  \"&,18HbnW1#'%\"  #1So_5,=\?61/1\?\\mW11P^[WUW_f]A(+ASZ]]]ZP=+\""
    /* s */ "3EUaggggaUE3\?ZjuukggaUE3IitrbE8862,&NqztbE883)\" Nr}zukggZ<% Ggv|~~~~qS9+:Rew~~~~zp_B/=N`gglw}~rN%*/588Gi|~rN+48888Gixp_BB]gggglwqS9+B]ggggggZ<% "
    /* s */ "E_geb`_XI7' Rt~veZY\\[H, Rt~oL63CWK- Rt~mG,%.\?:( Rt~rWB97:2% Pq{vkda`[H.\"BY`_^es{vcF009854Fj||tbE7\?1# 5_wzvdGGVG51@`swkQ8CY]ZY`nxw`>*5GV^`adfaL/\""
    /* s */ "\"&8Vda`aR6%\"+=TlpaZ]WH9*6\\psdB37@OK0;h|zb6!$-==*5ZpxjF45650&*;Rmsd]^YN\?+\"&7R_]ajlfS3#(-244>Scob9+\?>)  *\?Wph;1MP;117DSg^7*;HSYY[`_XH/\"&6R```aWC3'"
    /* s */ "':Wb]\\[XN\?+\":Vol[QOQUN8(Nmt_A1-2CI:*StwaC2,.79-$Ppxn]RMIF;) B^ouuroicS9(,=UfostvvlU;$,9ELP[kxxiJ27/*+/@]synODN;.-/@]qsdF>PSQPP[jrgL4,=R[[[^`^N4%"
    /* s */ "+>TaeggcR7&!@]pvwvvvlS4#Ppwl_YYalcA&TuweO\?8@RU<&LlxqbN=9\?>0#8Tltoe[WWM7&'8MVUXbntkO4-79516JdwxeFFVM<23@ZrykKOji_YW\\hspZ=@[muvvwxpZ@,+=TbfggcT;*#"
    /* s */ "*7J_gggg_K9-\?Xkvtpppmf[EQozr[MJJP^dOVu~nK4/.5DK>Ts}sZHBAB@7+E_pwtnlkh]I3-;OckklqyxjL(-3=AABSp~wX;A70..0Fl~wXL[SLJJLZr}uVDXblppptyueG-9K_ggggdXD0"
    /* s */ ")9M]dffe_Q<*6VmwxutvvnU4Bi{wgZWZ`cS4Ho}rXC<:;>8)Fl}veVME>6+#9ZqwvtpjbU\?*);P`jqtwxs];#(1;EOXix}mF-7989=H`v~nH>X`\\ZZ`nz{iBActwxwy{ymU52J]egggf_M7'"
    /* s */ "&6K\\dfeaWF1#5Tmvvsrqn`A'Cjzq_RPS[X@'Ho{kN:3268/$El|s_ND<5-&!:[qwupjdZI4%);O_hlquvkP1#(/7\?FRfxze@.75//2\?[u}lE=X[QKKUiyzd>>appnosxuhL00GYaeffcXE0$"
    /* s */ "(:Q_efedaV@)8YqxtmjlplR/Gl|t]HCHSYJ-Nq}pR;20151&Hl|wgYOF=4*#8XpyyvrmgZC,'9O_ioty{wb\?\"&-6\?HUgx~pM-63-,0<Xs~rO\?Y[OFEOdw|kGBcqollpwxmT53JZbeffd\\L5%"
    /* s */ "$:YggggggY:$$:YggggggY:$!)38888883)!!)35-#      $:Y_F*      $:Y_F*#-53)!!)35-#*F_Y:$      ,Mjc\?%      )@UP6$!)3888=KXP6$$:Ygggimrc\?%$:YggggggY:$"
    /* s */ "'>T\\_``ad^D)+Khi^YY`pqQ-,Ol`C52<XcJ+-QnbA/%(;D7&,MifUG:430)\")C[ehf`XI;.$%5DPZ`fe]Q<'\"&+/2:GTdfJ+     %/AbnQ-\")/1125C`lO,(>RYYYY^ihK+)AX````_\\T='"
    /* s */ "%1@OWZZWH1$!,FXXSPSYT@.$1WbK6/3@F\?1%3[fI1*),.,'\"3\\o^MD:,$\"  /PehfdZG90(\"&4AN]jmg]N;(!\"'1@NZgmfN.#)*()-<XnqX1)<A4,,<]rnS/.KYSNNXlnX>)+CUYZZ]`U;)\""
    /* s */ " *E]a[YY[X@($<apaPKKRZI,+MmeB-**.63&)IjcB0)#\"\"\"!#6XhaWJ>6+\"  &:Ueiih`J1#  &4CMYhpgJ+   #'+2\?XmZ2$-.'##$+Gh\\3+EPE===DXdO-*E[\\[^^^^O5$#/>EIPPI@1$ "
    /* s */ " %<Zgggggg]B+:SqwlggkupNB_pxiG88DbmNB_pxiG88@TZB+:Sqwlgg^J8+ %<[ny~~qS9+ \")5Mn~~zp_B   \"5Wlw}~rN   !'2Gi|~rN \")388Gi|~rN %<Zgglw}~rN %<Zgggggg]B"
    /* s */ "$,;O]bc_O6(#,AVdlorujS\?,6\\ld^Z]hi_M1;htcRC\?FHF<*<hwhYG;;94-%:dvqld]\\VI8(1N]`dhmtsfN1(49:@HXp{wa8*:8*(.Ch}~h<5UU\?67Hjzu^8:dpc^^evs\\D-4VebbbcfZ@+#"
    /* s */ " !$4RdggbM1$ '6Nl|~~zgK4'7Tlyztqoj\\B;Um{~qXLLLG7B^r|~nN>=6,%0Ecv{tg`[H.\"\".H[`ft{vcF0 %2:7DdwzveG (:\?..G`u~tR .P]E7=SowhI 1YoeZZergK3 ,J`b``b`M1$"
    /* s */ "$3I\\egggcU='.MkxxqnqwnN,:azzhQGN[]F+@i}x`D8897/$;by{o`WQE8,$.Jfuzyvsl^G.#/BVdinv{xb<$).28=Iaw~lC.AD;66A\\u}lC8[je_]bozxa;5WlqtuvtoaG,):HPY_]TI<,\""
    /* s */ " %<ZggggZ<%  'Emwlgg^J8+ 'EliG88@TZB 'EliG2'-KXB 'EmwlW5&.3+ %<Zgg\\E984+ \")388BYeg]B+4870%0RiupNB]geQ0%1DbmNB_pxiG88DbmN+:SqwlggkupN %<Zgggggg]B"
    /* s */ "$/DV\\[[ZR@,#0GUWTPQ]fZB,=\\W\?2-0AXaR6>]U9,'$)8KM64NUNH;) %28,)9JTRH=860)#&/464<Q^ZG0$0@8& ,E]g`J0=XK+ #-Fcqa==ZP5,,1Iiub=0FOOOORaofK0$/BT[[\\_\\H0$"
    /* s */ ",CY\\WWY]R8&!BakZIGN_gS4#RrkE,(/C\\_@%VvoM0#\"+@N:$MhmcN80021)!7DQbbUPQF1$\"%'2FQPUbbL6),-(*/08NcfT:EL7%! $3PlhIPcS8*(*3Le_AB^gWIGIPYYF0,CY\\XWXXSB0%"
    /* s */ "#.DUWSSWUF3&-G_^K@AM_dR59^jP1%%/H`Z:>dnT7+''0\?\?.4SjgWLD9/-)#'8Pafhf\\NA3&!$0\?KXdikgS4#''&+5ANbsg@/\?:*\"#'0JljC=[Y=)$%/Kkf@8XfXG\?@L`gT5):OXVSSXZK5&"
    /* s */ "!+BV_```YF/$$7YiaZZ^b[F/)BbbE429GTN7*Ed`\?*&&.8:.'<[bSF>51-(#\",@R^b`ZQD0$ \"(5GS[bf_K2%))(+07CSebC5FG8(!#+@_iJ>\\gY\?228JbcD2LfmbZY^d`N4$0GZa``a\\I3&"
    /* s */ "(:R^\\YZ]]M1#5RheULMYh_\?)AbiR7+,8MQ=+EgjR7*&)12+$=_ogUF<60'\" /Hbmke_YN;,$$/AP[ciml\\E0!$(/9CM^or^>+3/(&(.DevgC<QN</*-Bcq_>\?^g\\PKMZjfJ03L\\^[YZ\\[L2$"
    /* s */ "#,;JQRRQI:,#,FYTF@@FSUA)8]gI,%%+BUH,:aiJ/&\"\".<7'1Oc\\L>3.-+&\"%5K[^XQOH9*\"!$.>IMS^bXA*$'&&*.6EYhY71<2$  #+Dec><TK2&$%,Ec^:7QWKB\?@GTYH.(5DNRRSRK<-$"
    /* s */ "#.AOSRSTQC/#+H^ZIABM^]A'6^iK.%&0HWB(9cmO2&\"#/:2$2VmgSB80*($!';Uehe`UE4'!!&2AP\\eigX<'$'&&-4\?RipW2.=4$ !%4Uqc89VN3&#%2Tn]47YaOB>@L_aG++AQTRQRSPA.#"
    /* s */ "3JZcgggg^H2%=\\kljhgg^H2%CegRB:884-&!GkkSB:5-&\"  Glwpjh^H3&! =Zkry}u_H8,%)5FZmy{sgVB. \".CVbksujU8 !%,26C^queB)38888C^pq`>=Zfgggksr^E.=Zfggggg^H2%"
    /* s */ " 2UggggggggU2Ilxlgglx~~gUlxlI88Il~~gUlxlI88C[ggU2Ilxlgg[C882 2Ulx~~lI882 &2Il~~xlggU288C[gglx~~gUgg[C88Il~~gg~~lI88IlxlUg~~xlgglxlI2UggggggggU2 "
    /* s */ "+>O]da``aeV43Sgpm`YYbth;9btpaH93@_]7;h{vhQ=*+@A,:dz{ujXA7<7)6[pwywqf``Q2.FU\\fqwz{{f:'165AXjw~~h;)98(*=Tp~~h;3QT<39Lmzr[68am`YYbupT=+4Uda``aeW8&\""
    /* s */ " ,Jagea``b]E 1Yw~ubY\\hmR':^x~nN:8J\\J;Um{~s[B.1\?7B^r|~{t_C8900Ecv{{|tf`YB\".H[`gv}{{qP%-6;7Ddw|~tR7GLB..G`u~tRKhqcE7=Sp~tRRt~veZZev~tRE_geb``beg_E"
    /* s */ "):P^_\\[\\^cW94SlqaRPT]mgA>eznK1-2A]dAAk~oK0*(1NY=Ak~uaOD6-8@09YjmpndSA>;,+;DNbnmjhgX9,:86BMRau~kA8OE-(+1Ko~kA\?^S6,,1Kmxc=AfgUOORaofK09Wa\\[[\\_\\H0$"
    /* s */ "5Pbc[WWXSA/&Pn{pUGGKSTH4b{}h=((,>WY\?g~~lI6.%/GM:]w}xlbP94;8+Ecrwyxm]WSC..CSZerxwvrcE0304DXgqz}w]LE.%)4D]u~~g[`F0(-AawzxaNe`OGK\\rxnaK5N[YWX]d`O=/"
    /* s */ "%3I]^TNOOH9*8Tlq^C9;DRR=OozmK-\"\"+@O@Yw}qV>0,+191Ss|zp_SNG:1)A`s{|wsrjYH5-BXiqsx|{uhK*1:FMS_oz}vX<\?1*+/;Uq}xZPY\?(!\",Jm|tUKZP@99D^qn\\A/<HNNNT^]J7*"
    /* s */ "&7O`b]Z\\^[K26UovjWMRbpb<Gk{oR6,0Dab>Pr|nQ9-)0EM7Ko}wl^OB<:6*=_tz{xqh_Q>+-BVbjrx{yo[<09:<DO`pz|nLER=*(->[t}tSQhU9-,<[u|oMLhhZON[oxqZ;:P[][Z^d`P9("
    /* s */ "(5K[\\XWWTNA-<WjjVIGKXcV6Poxc<)(,\?[[8Vv|gB*#\",DJ3Oo{u`G93252'<Ynvrh_[VJ6');NXaltvujR5,102<N_lxziGBD0#%-;Tp|oLOZA,(+:Xsye@H[SIGJYnuiN15EOTWX]b[I3%"
    /* s */ "$2EW^^\\[XO>*2PjpeWSU^gX5Ci{pO4.1\?XW6Lq~rS:.(*9>-Gl}zoaSG=6.$6Woy|ztnfX@*'6K]hnu{|v`=)./4=FVlz~pK:D3$#'5Ts~rNG]N7/.7Sr|lGD`d[TSZhqkU73ESZ\\]__VF4&"
    /* s */ "(:MZ[VSTWS@);[po[G@EUdU1Mp}nJ.%(8RP1Tu~sY@4..88)Or~{sh\\RF:.$=_t{}|xsk\\D,*>Udlsx}}wb=*15;EQar|~pL@E2%'/\?^w~rNQaI/&'6Xu|jDNicOCBPgslS2:QZXTTY]WH4$"
    /* s */ "0Qegggg]A(  0Qegggg]A(  %0788884+#  %04,#       0Q]E*       0Q_P>884+#  %0<N`gg]A(    (A]gg`N<0%  #+488>P_Q0%04,#&2>P_Q00Q]E*2U`N<0%0Q]E*2U]A(  "
    /* s */ "0Qegggg]A(  5bysjgg]A(  5bt]A884+#  5bt]A2&     5bysjU2     0QfknaE4+#  %0:CLUa]A(    #+4EagR=0%  !$'2ER[bQ0%0788>IR[bQ00QeggimgR=0%0Qegggg]A(  "
    /* s */ "9XgZ;%      Ak~mD&      9XgZ;%\")383((383)\"%;ZgX9      &Dm~kA      %;ZgX9      \")383(            (383)\"\")383(9XgZ;%%;ZgX9Ak~mD&&Dm~kA9XgZ;%%;ZgX9"
    /* s */ "4US1  0OP1! ;gd6  .JK/! ;ghA*#$,-%  ;hr]E,      5YmqdD44/%  )8Olsd]_Q4#!!#4Q_]dslO8)  %/44DdqmY5      ,E]rh;%-/-++09Ia[60LTKFFKTTJ=+2QZPKKPZR6&\""
    /* s */ "9WaR6$%;PB( AfgM2#&D`M+ AdbE-\"%;PB( =`m]B0-02+# 0KfoaRL=)   $0H\\_ah\\\?+#  #+48FcnaH0$     ,FaofK0(0,# #.KjlS49QJ4,,1KeY;(AfgUOORaiM+ 9Wa\\[[\\_[B( "
    /* s */ "-LS7#  \"3KD+1Zd\?$  \"/B=)1Zd\?$   $)'\"/S^C.,,+(\"  )=LOOOOM@*  \"'5KY[aj_B/$  %078HdndL-     !-F^nZ1$/1(! #,GgZ1-LV\?+##,GgZ11Zn^F..F^nZ1-L__M11M__L-"
    /* s */ "\"+\?PUTUWSC,!'@\\_PDFSd[7\"/TkX7'(5PU8\"2[q]<+$%2:-\",Lil]L\?5.*$ #3L`hjg]L9)! #-;JYelk[>'#((&*1<PjpS/+@>*! $6Zq\\22V\\A.*+<\\kS./QcYMHJU`V;&&7GNQSSPH7'!"
    /* s */ "&4\?IU\\cggeQ0+DSVX\\cggeQ02XgS;478870%4_pZ@4-($!  2Xmlh\\G8-#  -GY_eaULC:0%$-357BWcedQ0     .J^lwb5     %.=[sb5%078888A]tb50Qeggggjsyb50QeggggggeQ0"
    /* s */ "\"-E\\_\\[\\VF4&)=[laRORTRG03OhhN5./7EF29ZniR<0,-0/'7Xmpg[RJ@0$ /FZgqtrl_L8(%-6F_orttoZ9 !#.@LRau~kA'//**,1Ko~kA1EG;2-1Kmxc=.BOSRORaofK0#-\?PY[\\_\\H0$"
    /* s */ "!&8Qbggf\\F/$$5Smxxwvp`F/2LjxqaXX]e[>9YszkO<5;NT\?/Kl{s^I;697,%:\\qslbZUJ5%\".CSVUXcnhO5)3;9217LhuhG7NWI603A]vrN9Vjf[WW[ivmJ.CYktvvwwnY<$+;RbgggbR:)"
    /* s */ "#-\?SaffbXF2$*Ebsvtqpl_C)4[vweTNPVUA)9c{tX>4256/$4ZvwgSF\?7.%!)C`psoie\\I2$\"+<O\\chpsiN/!#'-4;EYqxc;&360-/5Ll|i@.L[UONQ_szd</OgoqrsuthO1'7K\\egfcXE2%"
    /* s */ "#/CWcffbZI2#.KgttqoppcA'<czt_MINXV>'Ck}pS;2034,#<czwfUI\?5,$!.Kguwtnh]I2$#/DWbiovwkN/\"$*17\?K_uzd<+660,-5Oo|jB9V^ULIM^tyb;9\\oqpopttgJ.,AT_effbWD/#"
    /* s */ "\",\?RZZ[ZSB/#*D\\_UOOV_^F*3YhO5,,3EVJ-6^jN1&\"#*53'/QhbQC92,'#!&8P_ba_XL<-#!%0<HS\\be_H-\"$$%)/6@Uj_:+96(!!\"'\?df@6TW@0,,1Gea;2Qc]SOOT^aM/&6IVZZZYSE2$"
    /* s */ "#.CYeggeYB/%-GdturrusdL28]vs_PO[lo\\;=ezqU\?9\?NVJ48]wwhYOFA;1'-Gcrtsnf\\M9(#.AR\\entunW8'/588\?M^pykG7MSG717IdxoK@aphXNNXkwiE5RjutqqtukS6&4I]fggf^K5'"
    /* s */ "'5J]eeebV@,\"9VkqkegoqaC*JmwfK<\?QgiQ2PsyeE2.8HMA.IkzsaRJD\?9/%7Tksrpmg]N:)'6HT]fmtvoY:(/337\?L^qzmJ;KH5)(0GfysPGehTA:\?RlylI;ZmohegnrjT8)9P`eeedZG3'"
    /* s */ "#-AT`eeaTA-#+GdplgglodH,7_xmO=<I`gR2=g{jH1+0=E;+7_xucSH@:3*#+Gcqtsnh_N9'\"-\?P]fmsvpY8#(-15<FUjxmH0@D7)%)9XuqN=]hZE;;GaukF5TjnjggjniS4%4HYbfeaVE3%"
    /* s */ "  %;Zeaad^D)  &Dmub`pqQ-  %\?baA<XcJ+  #1DA+(;D7&  \",9<72.*%!  $7Q\\\\R9'\"   $7Q\\\\WJ=0$!%*.244<OUA)&7D;(  )\?I:')AUN91139:0$%3BMUYYYYR>(!#*=U````XA)"
    /* s */ " /N_````_M/  -IXYYYYXI-  $,011110,$              %.4441(\"    .K[\\\\S:(\"!  .K[\\\\WJ@6'  %.444<N[M/       )>ND,  $,11139=6'  -IXYYYYXI-  /N_````_M/ "
    /* s */ "!$5Uca`aU<,$&/Caj_Z]YQB-+=N\\W>37CWS3,@Q`U1!$.BA,(7LebC453-(##*@epc]]P3#! \"2P``ac[H8)#(.48;>BM`X5,AC3*((+Ahg;2PWH=634B^[6+=M[`[YYTJ=+\"&7Sa```R6&\""
    /* s */ "  /Pa^[ZRC3&  4_o\\PPTWG,!%:bgB-.<PG,$,BfhB*$(1/$#*\?dp[C+    !\"2QgnbE86/$  %0Ebka__L-    +BNQ^nZ1$/685/,/GgZ1+DYcX<,/DaU0)=Voq\\PPTWG,\"'7Sa^[ZRC3&"
    /* s */ "!$+:P[[P:+$!#1FOOOOOOF1#$6NL6,,6LN6$\"-<8(  %02)!#1E@*       $6NI-&2883)!!)20%/L]cY:$     ,CYokC&     #)>djC&!$*,,,,;\\a\?%#1FOOOOOOF1#$6P[[[[P:+$!"
    /* s */ "\"(8KTVUSI8)\"%:SXMFEHNK7%)H`O3('+9B6%)JcS5&!!&*'\"'@]bQ>4.'\"  #/DY_YTM@0&!!#+:FLRWWL6%  \"%),3>S_I*#),&! \")EaQ-';F9+'',E^M+'<OOHEEHPR='#,;KSUUSI8*\""
    /* s */ "\"+=Q\\]^[L6&!(@Y^XTXacP3#0SeP6/2ARN4#2WfL/$\"'01(!,Jb[H<4-(#! $4KY\\[VOB0$  $.<IQZcaM2# !\"%*/:NcbE)&/0'!!$3ReP..IQ@2./9S`H*.L`^WSTX\\Q7$&5IW]]]XJ6'!"
    /* s */ " '9LWZZYTD.\"\"5TaWONU`Z=&&Ab[<,,4FN<&'Dd[;)##*/*\"$:]gWG:0(#  !,DZba\\SF6'! \"*6COY`dX<& !!\"&-5E^jS0%/2)\" \",Ii]5-FSE2++4OgW2+E^`UNMTa_D)#0EUZYYYTD.\""
    /* s */ "(AY````YK=0$,Nmm_YYYZS>(-Pm_\?11:RZD*-QmZ1  (;D7&,Lg\\@44576-#(AX^]\\][UK9'%3BMX^bfhaG*#+2448AOekN,%5A9'$*<_nQ-*G^T;24A^iN,-Onn_YY\\c`F*)D]da``]VK8&"
    /* s */ "#,=P`gf]L9*\"*C^klkkmkZ;&1VphOACQc]\?'5^udD0+2>\?0$2Wrp]L\?63,$!)A_opld[Q>+!\"+>O\\fmpo^>'!'.38BN^qpR/*<E;-+2HitY31Sg]I@CUnoO--Kgpmklnm[=&$1FZdgf`O:*\""
    /* s */ "!);P^dd^P;(!&<\\mkefkm[;%-PpnQ<<Mb`C(1WulK2+1\?A3%-OpueTG=7/&!%;ZotrmeZF0#!(9M[emsthJ,\"&+/4<HYnw`6*;C9*%*>axf:0Qf\\F98Hfu]4+FcmidchmbE*\"-AUadd`S\?,\""
    /* s */ "$:YggggggY:$&Cl|sjgggY:$&Clw^B8883)!&Clw^B4+\"   &Cl|sj\\@'   $:Yiq{tX\?3)!!)3\?Xt{qiY:$   '@\\js|lC&   \"+4B^wlC&!)3888B^wlC&$:Ygggjs|lC&$:YggggggY:$"
    /* s */ "!(:KPLJMTL4#$9W^K:5<OXA'+Mi\\7# $5E:&-Qma\?+%#',)\"'Bcm]K@6-'\" \".H^ffc[M>-\" #-;HS_gi_E*\"$$%)0:JanY2(41% !#.Jj`61ML2#!!*Hh]41T`M;67AVaL,(>QSLJKMOE2$"
    /* s */ "\"+<JNNOQPC-!(BZYG==FUR6#0VjR2$$+<D2\"2\\oW8(#\"','!-NjiVE90(#! %6Oafe`TE4'! $/=LYdigV:&\"%$%+4\?TkmP-)5/# \"&8ZpZ21KE.#\"$5XkT/2SZH<9=K_]@'*BRQNMNQO\?+\""
    /* s */ " !.MbdccdeT2\"'<atka`hsc8'6Mlt[A8G_X4'6MlvcG36EA+\"'<axwgP\?92' !2Vnuvm]RC, !+@MViwwr]6#)-.,3Kguze8+AD0##/C]se80LRA646>Smb7*<JU]__`ejY4#*9P`ccc_XF-"
    /* s */ "  (A]ggggeQ0%0\?Ytxljsyb50Qgr{lIA]tb55b|~~lIA]tb55b|~~xljsyb50Qgr{~~~~|b5%0\?Yt~~~~|b5%0<N`ggjsyb50Q_P>88A]tb55bt]A88A]tb55bysjggjsyb50QeggggggeQ0"
    /* s */ ")<P[]\\]`[C) 5S`ZSRUciM, AcfL7/3FSB) Dkt]@.+25,# Dm|r_MC8*\"  =_rvuogWB/$ .ARbmtwtfN4&)06@K[o{yjO33>7+,;VpwkS6\?XM5.4FajT9(DggWRRX`W<& ;Xa]\\\\\\UA,\" "
    /* s */ "#,<PZZYXVQ@))@UYSMLKQYI,/RgZB2++6E\?)3ZrkT:,*,/,#2YvymZNI>*! ,Idqusqn^B.$$.>UfnruseI, !(7CJR`osX2!$&'(*4JboY3$-1-*+4I_gR/)>LKKLR^bW@)*ARVXY[]S=,#"
    /* s */ "$3KZ^^^`ZF,!.Jgl_WYaeT2!9^tjM:9CPI/!@gyqZE8594(!:^wztgWI@4'!-Hgw|yslcN2\"#2I\\gox|yfC*%,17\?Ndu{sW61\?9,'/EausX6=WUA31>ZogF+<^iaVTZfhT4#1J\\`^]^[O;( "
    /* s */ "#-\?OTRSXZI. +FacO@AN`X4!4]ueA)%/FL2!8d{oS;0-36) 4]xzpbUJ\?2& +Hgw{zuocM2##0F\\iqw{yjK,&-07BL[lyy^50@5&&+7Rqzb77UL1&$-JmrU07[bPB>FZg[='.HWVSRTUL9(!"
    /* s */ "$1M`b``b_K/#4KgreZZcm_A-IhwmM74BY[K7Rt~nJ/&,<B;/GevqZF:7:81)0Ecrme_^]TC2\".H[^^^dnl[@%,48646GapiM7DC8)!\"2OhmRE\\_S>22;L\\`I=VgkaZY]aXF3/@T`a``a]J0$"
    /* t */ "  \"6WU2       #=ig8     !)5MolI74/'!$6QfvudXRE1##1H^tr[MH=-\"!$,Eli@+*(#!  #=ig8       #=ig8       #<hf8!$$\"   \":aa=/54)\"  \"4S\\TQVO5$  !,>LV[]R7$"
    /* t */ " \"1K\\P1     !(\?`tfB/.+%!#1NlynUIG=-\"#0Op|mREC:,\"!'Ck|f>++($! #>i|c6      #>i|c6      #=h{c6      #;dxb6!!!!  \"4Voc<((($! !)BahSFD<-#  \"/HZYURE1#"
    /* t */ "  '\?J5\"     !%3Q]B+((%\" \".FagSB\?;3&!\"/GbjXIE@5'!!%5T`H30-(\"   +JY=$!      *JY<#       *JY<#       *JY<# !!    *J[B)%'(#   (CZSC>@9*!  %4GQRPK>,\""
    /* t */ "  ,HM3\"      !2V];%##\"! \",CbgO\?>>8,\"$9Yqsg`__T9$$4Qkn^SRRI4$!%8Z`B/--+%!  0T[9\"       0T];#       0UcD(!      /ShW=20-&!  *E`g`YXN5$  #.CY``_T9$"
    /* t */ "  +G[L.      \"3Wp^9)(&\" !+DduiPED;*!\"/Mjwn[SQE.!!'<^rcD660&!  /Uo[2!!     .To[2       .To[2       .So[2 \"#\"   ,Ol_:)-/(!  'AafSIKC/\"  \".EVXWUG.!"
    /* t */ "  /QdfS1    !\"6a{}e8\"\"\"!%3Ii{}lL<:2%,E_s}~tcZUC+(;Tn|}pWJG9(\"&;c{}g>*)%\"  4`{}d6      4`{}d6      4`{}e7#$#!  2Yu{hB13-$  ,F`tq\\PJ;(  $/BZc^VL;("
    /* t */ " !#);T[D,#!  &1@Vos\\B1& !+AUgwxhU@+!!)9J`vv`I9)! #'3RssR3'#    +NrrN+      +MrrM+      +MrrM+      +MrrN,!     +MqsT6(#    )FjufQ>*!   $6O_`XE-!"
    /* t */ "  #5S\\E*!   $-6LltZ>32-$.J]iwzoc^[J.0Pepz{sjgdP0'5CXsw`IA\?5'!#*FmsS1%$#!  &ClsQ.!     &ClsR/!     &CluY7&\"\"!  &BjyiP>81%  $8[svnfaN/  !(<UceebO0"
    /* t */ " '@\\gggV3!  $4Us~~~lH3,$,Kiy~~~vg[H,/Rp{~~~ypgP/(@_v~~~qWG:(\".Or~~~j@)%\" *Kp~~~h:!   )Hm|~~h:!   &;[u~~i=%#! \")Cj}~oQ\?5&  !2Ws|ypgP/   &9RcggcM."
    /* t */ " \"5Te^D)    \")Bh|tU5)'$!(<Wp}xfRIB5&.Mjx}|tkf]G,*C^t}{n]UP\?)#,Fj|v\\=0.)# #<f|tR.     #<f|tR-     #;e|uW3#!   \"7_yyeJ;1%  !-NnzvmcN0!  $5PbffbO1\""
    /* t */ "  .LbgY:%!! \"(<`y~oM4/)#(<Um{~vcUO\?*,Ict}~ynf`K-(:Qk{~t]NH:(\"&9^y~mH/)&\"  2Zx~kB%     2Zw~kB%     1Xv~mF)#!   .Rr}rV@8/$  )Deyzoe]H,  #/G^fec^H,"
    /* t */ "  ,I_bM/    !$7\\wya;)'%!&5Nj{|mUID6&+Hfw}}xokcI+)B^s|}tg`YC)#+Acy{fF74,# !3[xz_6\"!!   2[xz_5!     1Zxzb;&$\"   /Uu|mSC;-\"  )Egxyqk^\?&  #0H]egfZ=&"
    /* t */ " ,J[K0%%$#!  0Xp]</,)%\"  2YreJ<7/(\" !3ZsfK=80(\"  2Yq_=-*'#!  0XoX2\"!!    0XnV0       0XnV0       0WnX2\"!!\"!  /Rj\\=,*-+$! *DZ]QFFI>*! %2@LQPRQ@* "
    /* t */ "  #5US2!!!  !$,Djg@-,)$ !,\?WpoTGE;+!!-B[rpXKJ\?,! %/HkhC10,$   #<gd7       \"<gd7       \"<gd7       \"<ge8!!!    \";fg@+*)$   \"7^iUIH\?,!  !-FWWVUG/!"
    /* t */ "  (AWI+      !-NjX3$#\"! !(;YoaC85,# \"-D`qfND@3% !&6Vm^=0/)\"   +MiW0       +MiW0       +MiW0       *LiW0!#%#   )IhX1%39,\"  &@`^C<KJ2\"  \"/GSMJK>*!"
    /* t */ " (>Vc`J-!!! #1Olzw]:,)$!'>^t}yfNA7+\"(@bx~yfOC9*\"#6Zv~w];-)$!!0Uu~vW0!!   /Uu~vW0     /Uu~vW0     /St~vX1\"##! +Kk{x[7+1.$ %9YtzfLFG9' !)\?Zd^UQI5%"
    /* t */ "  (<R]N/    !$2Niub<*($!$2IaszlSF>.#%6Phx|o[OE2#\")<\\v{fD4/'\"  /Tuz`5!     .Tuz_4      .Tuz_4      .Stz`5!\"!   -Ooyc<+,(\"  (@]rkSHD4$  #,\?X`YUL6$"
    /* t */ " \"4TeaK-    !$=g|wZ4#\"! %2Mn}ycG:3'!(=Xr~{kVK@-!$0Jm~ybC60&! #=h~wY2!!   #<h~wY1     \"<h}wY1     \";g}wY1#((# \"9d|x\\6/>:( !1VsygLHQA)  '<Ub_VQH4$"
    /* t */ " \"&2FUaW8&\" !)8LbqynP9)!!.F^q{}s_F.! *<Up~~pU<*  \")Ai}}iA)\"   !9f}}f9!    !9f}}f9!    !9f}}f9!    !9f}}g;#    !8cz|kE-$   !4Umxs]D-!  !+=N_d[I/!"
    /* t */ " ,DVaU2      0Rjwh>'&#!  3YrznM:4,$  5`y}oQ>7.$  6c|~jA+(%\"  6c|~g8      6c|~g8      6c|~g8      5az}g8#''\"  2Woyh</=;)  +@WpoSN\\R0  #)9VbZY^N/ "
    /* t */ "2Q````````Q20LYYYYYYYYL0%-11111111-%                                                    #((#        +AA+        5]aA11-%    8gucYYL0    2Ueb``Q2"
    /* t */ "   *EM3!    \"&)6V`A+*)&\"&6CNcjUGFC6&':JUgm[ONJ:'\"*0=ZcG320*\"   -Q\\9!       -Q\\9!       -Q\\9!       -Q]<# !     ,O`F-((&\"   )G_YKEC6&   %5KVWUO='"
    /* t */ "   *FYH,    !$&3VmX5&&$!(8BLdseMDB8(.K^eqxrfa^K.*\?MVhukWOM\?*#(+8Xn[:,+(#   .SlV0       .SlV0       .SmX2!      -RnbD41,$   )Ggoe]YG,   #2J]ba^K."
    /* t */ "  !0OZD)    \"'+=aoU5**'\"(:FTktcOHF:(*\?O[ovhVPN\?*$-3DeqY=32,$  !5^nP,      !5^nP,      !5^mO,      !4]mP,      !1WlV4''%!  !+HdbNEC9(   $2JXXVSC+"
    /* t */ "  !0PcU6#   \"%(<cziC+(&\");FTm{qYJG<)/Objv}xlebO/+BP\\q|s_ROB+#)-@ezjF/,)#  !6ayg=#     !5`yg=#     !5_yi\?%      2[woP:5/%   ,Mlumd_M/   %5M_ddbO/"
    /* t */ " !\"%6ST7%\"!  #+4IiiI4+# !'7FWooWF7'!!'5BUmmTB5'! #'-CggC-'#    #;dd;#      #;dd;#      #;dd;#      #;dd;#!     #;df@*&\"    \":blVD7(!   \"3Q^ZQ\?*!"
    /* t */ "   '=SH,     $,;Wm_@1*#  )<SkvjVI8'  '6OlxfM\?3&  \"&=eu\\7(%\"   !7ctX1      !7btX0      !7btX0      !7buY1      !5`t^9'$!    0SojTC5'    ';T^[Q>) "
    /* t */ " !\");S`V:%! !'2\?UmynO5'!\"2L`ny}vfM2\"\"2Qiw~~xjQ2\"!);Wr~~rW;)! \"*Gm~~mG*\"   &Cl~~kB&    &Cl~~kB&    &Bk~~lD'!   %Ai|}qR7'!  $9[r{ykR3\"  \"+>TcfcR4\""
    /* t */ "!#-AWbU8'%#!$/C[qzmQ\?8-#&:Wnz}udXK6%$4Pm{}q[L@/#!%<bz}hC.($! !4]y|e:\"    !4]y|e:\"    !4]y|e:\"    !3\\x|f=$!    0Tr{mL5-&!  )BavvfVH5%  #.E\\daZM7&"
    /* t */ "  !'>ZW9$!   %0\?ZtnO8.% !/Lbq{wh[G-!!/Mgw~wgZF-! %4Pp}nN7-$   'Dm}jA%!    &Dm}j@%     &Dm}jA%     &Cl}lD'     %Ai|rS9-%   #7\\uym]H.!  !*AYdd]I.!"
    /* t */ " #7S`aegY9$  #4NYbu~kA%  !&-1Dk~kA%      8g~kA%      8g~kA%      8g~kA%      8g~kA%      8g~kA%      8g~kA%      8g~kA%      8g~kA%      2UgY9$ "
    /* t */ " !\",ER>(\"!   $/B_kV>3)\"  ':RkraPB1#  $/EenU\?4*\"  !\"4\\hG*#\"     2[gE'       2[gE'       2[gE'       2[hF'       1ZiK.%#!    .Rh\\I=1%    (=RYVL9' "
    /* t */ "  !(\?O>'     #,>\\iS8.(\"  '9Tot^J\?1$  $3PqsV=3*#  !(FnpK+\"!    'EmoI)      'EmoI)      'EmoI)      'EmoI)      &ClqN-#\"!   $;ap^E90%   !-EZ[RI:( "
    /* t */ "0QeggggggeQ00Qgr{xlggeQ0%0\?YtlI8870%  +Mqg8       +Mqg8       +Mqg8       +Mqg8       +MqlI4+#    +Mqxl]A(    +Mq~~tY\?0%  +Mq~~{rgQ0  (A]ggggeQ0"
    /* t */ "  !*C\\Z>&   !&/B`wqR8-%!#0F_s}u`M>,\"#-Ggz~sXB5(!!%;cz~oK-$\"  \"8az~nG(    \"7az~nG(    \"7az~nG(    \"7az~nG(    \"5]x~qN/&#! !-LkzvaJ;.#  $3K^d^TE2$"
    /* t */ "  *CO9$     \"(9YeK3..+%!&6Oio^OKI@.\"%7Qkq_PLJ@.\"\"(=`iK4//+%! !3[dA%      !3[d@%      !3[d@%      !3ZeC'! !   !1WgM2(()%!  ,Ia_OFEA2$  $2HWXUSJ6%"
    /* t */ "  %:UQ1!    #)6QnfA.-*%!*@Uiwq\\RQG3$,Ict|uf_]R8%&5On{lM>=7+\"!%\?gzd:$#\"!  #=gzc7!     #=gzc7!     #<fze9\"!!   #8`xkI410+$ !/MkrfZWRA*  %4L^b`^WB*"
    /* u */ "CYL-  \"&4OZCOlZ2  \"&8^mOOlZ2  !\"4[lOOlZ2    2ZlOOlZ2    2ZlOOlZ2   !3[lOOlZ2  !\"4\\mOLj\\5\" #+\?bnOIi`='\")>WopO\?]cQA:ATguqO-BYhjgd`bppO\",B[ff_NIWZC"
    /* u */ "ER<%  \"5Te_ERcF'  #;f|tRRcF'  #;f|tRRcF'  #;f|tRRcF'  #;f|tRRcF'  #;f|tRRdI+! #;f|tRRhU6&!$=f|tRRngL/%+Ch|tRKircD6;Om|tR9TmqcVQ\\r}tR)9SaaYOR`g_E"
    /* u */ "2SX;%       8ekD'       8ekD'       8ekD'       8ekD'       8ekD'   !!\"!8ekD'   $+,%8ekD'  \"/ED-8ekD'  %>a\\63V^H8559Poe8(7CQ]``bkwe8!#/J_ddddeT2"
    /* u */ "G``H+ !-H__GSuuU/ !0VutSSuuU/  /VvuSSuuU/  /VvuSSuuU/  /VvuSSuuU/  /VvuSStuU/  /VvuSRsuV0  0WvuSMmt[7%&:^xuS@_qfK9<PiztS0Kjrf[X_mytS$6Rba^VPWb_G"
    /* u */ ">XYB)   \"6L\?ImpP-   #=[IJotS.   #=[IJouT.   #=[IJouT.   #=[IJouT.   #=[IJouT.  !&@\\IIntT.  #.I_IBepU0! )=ZeI4Rh[;+*6QjkJ(\?_fWKJQ\\iiI\"0J[[YXWOOS\?"
    /* u */ "D^Y:$  $:Y^DPslC%  &ClsPPslC%  &ClsPPslC%  &ClsPPslC%  &ClsPPrlC%  &ClsPMpkC%  &ClsPGihC%  &ClsP=^fG*!\"+JosP1PfW;-.>ZsrP(@]eYMKQ^opP#.CW\\YSHFTZD"
    /* u */ "@J1      1J@KX7      7YKKX7      7YKKX7      7YKKX7      7YKKX7      7YKKY9\"!  \"(A]KK^E+# !)=[hKHd[@-'*:VqoLAak[HCFQduoL4Qkojhe^YbgK&7Q`cd]K:\?O@"
    /* u */ ";XT6#   '@O;Dkh>$   *J_DDli\?$   *J_DDli\?$   *J_DDli\?$   *J_DDli\?$   *J_DDki\?$   +M`DBji@%  \"1VdD>fjF( !'AfiD6\\mW:.0<TliD,Jgj\\SRSU`cD$3K\\^\\WJ=EN:"
    /* u */ "\?Q@'   !-JU>IbK*   !2XgHIbK*   !2XgHIbK*   !2XgHIbK*   !2XgHIbK*   !2XgHIbL+   \"4ZgHHcP.!  $9_iHEe[8%!\",HjlH<_fO803C]rlH/Kcf\\UUY^kiH$1HZ^\\WLEOS="
    /* u */ "TfcP2!\"6WffTg~za7\"#=i~~gg~{a8\"#>j~~gg~{a8\"#>j~~gg~{a8\"#>j~~gg~{b8\"#>j~~gg~{b8\"#>j~~gf}|e:$'Cl~~ga{}jB,5Rr~~gUq{qVGOcw~~g@]sxphbgv~~g,AYde_RQ^ffT"
    /* u */ "Rf[\?'#5SegfRc|pI)#;e|~|cc|pI)#;e|~|cc|pI)#;e|~|cc|pI)#;e|~|cc|pI)#;e|~|cc|pI)#;e|~|cc|pI)#;e|~|cc|qN.%;e|~|cYss^D6Eg|~|cA\\qqdX[n|~|c+A[db\\Y^egfR"
    /* u */ "B]gX8$  &\?QBMq~k@$  )HbMMq~k@$  )HbMMq~k@$  )HbMMq~k@$  )HbMMq~k@$  )IbMMq~k@$ $0OdMMq~k@$!+\?[hMMq~kB'&6TklMFgwnO:8F`rnM2Kgrh\\VSUdjM$1L_b^XJ>HTB"
    /* u */ "QaaX\?' \"4SaQe{{oK* \"<g{eg~~qM+ \"=i~gg~~qM+ \"=i~gg~~qM+ \"=i~gg~~qM+ \"=i~gc|~qM+!&Ak~gYv~qM+\",Hn~gQq}rO0*:Ws~gFgzu[B\?Mfx~g7Wqvk]UQ]r{e)\?V_^YN>\?UaQ"
    /* u */ "NadW:%$8Tb`M_y|lD'&Bi|y_a{~mE''Em~{aa{~mE''Em~{aa{~mE''Em~{aa{~mE''Em~{a`{~mE'(Gn~{a^z~nH*.Or~{aYw~sW@Fax~{aNp|zoegq{~{a<\\t{{woltzx_)\?Wbc_SMW`_M"
    /* u */ "KaY:$  $:YaKXwlC%  &ClwXXwlC%  &ClwXXwlC%  &ClwXXwlC%  &ClwXXwmE(!!)GnwXXwqP1#%7XtwXXwxbA(*Hk|wXQp{rW=>Zv~wX\?^v{n_\\gu|wX.Lo}{p]WcvwX%;WffX>4C[aK"
    /* u */ "SebL-  .MbeSd|x[2  2\\x|dd}x[2  2\\y}dd}xZ1  2\\y}dd}xZ1  2\\y}dd}xZ1  3\\y}dc|x[2 !6_z}d`zz`8\"&Ah|}dXv|lL6<Xs}}dKn|xi]^kw}}d9Zr{zshajvya(<Sbe]KALZ]M"
    /* u */ "9XbM/!  .MT9Bkx]5!  3\\fBBky]5!  3\\fBBky]5!  3\\fBBky]5!  3\\fBBky]5!  3\\fB@iw]5! !5^fB:at^5\" %=dhB2Tna:$#0NniB(EhiM88F]sjB$9\\pi^YUXjgA!+BZb_VE>NR8"
    /* u */ "4TP0    /NQ3;ea5    5`c:;ea5    5ae;;ea5    6be;;ea5    6be;;ea5    6be;;ea5    6cf;;eb7\" !%=ff;:egA)\"%3Oog;5\\jU@48Jaug;,G_gbZWW^od:$0DX`^VHDSP2"
    /* u */ "<ZgeR00SegZ<Fn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFFn~}d66d}~nFDj{|iFFi}~nFAaryvhhv}~nF7LZbfddfggZ<"
    /* u */ "C]eYA*!*E^^COr}pO.!-QsrOOr~sR.!-QsrOOr~sR/!-QsrOOr~sR/!-QsrOOr~sR/!-RtrOOr~sR/#2VurONq~tS/&<`xrOIm}v\\<8Qn|rO>awzm\\Zgv}rO/LjyzumgmyqN%5N_ecWJP_[B"
    /* u */ "F_\\B( $9We^FTuqM+ &Bj|uTUuqM+ &Bj}uUUuqM+ &Bj}uUUuqM+ &Bj}uUUuqM+ &Cj}uUUurN+ (El}uUUutU2\"+Ko~uUTuzfF3<Zu~uUNp|udV[kw}uU=]u{wofckyuU*@Xef]KAN``H"
    /* u */ "H_dS3\"\"5Ue]DUu|f;\"\"<h|rQUu}h<\"\"<h}sSUu~i<\"\"<h~tSUu~i<\"\"<h~tSUu~i<\"\"<h~tSUu~i<\"#=i~tSRs}j\?%'Bl~tSNp}oL47Qq~tSDhzvcSTcu}tS6UoyulddpyrR);Rae_QJU_[D"
    /* u */ "M]V>'\"3O^T9%OihJ*\"3SjfD'6SdL*!':XcE')F`L* !,M`E''E`L*  *L`E''E`L*  *L`E''E`L*  *L`E''E`O.\"\"/PaE'&C`V:*(5UcF(%;W\\P@8>XgS6#0G\\e`SL[mhO!(6JY[RGMZ]M"
    /* u */ "PbegW97ScY<%Mhw~j@6QjhE'2Op~j\?)5UbE''Em~j>#*L`E''Em~j>#*L`E''Em~j>#*L`E''Em~j>#*L`E''Em~j>#*L`E''Em~j>#*L`E'&>bvlJ49UeO2#/GdpeZ]jrhM #/I^b`acdbP"
    /* u */ "CQQC+\"/EL;' DWaT1\"/K\\H* .\?WU3!%<VJ+ #3PS3  3QI+ #3PS3  3QI+ #3PS3  3QI+ #3PS3  3QI+ #3PS3 !4QI+ \"0OV8$)AYJ+ !,K]K6<TdT9, '@[^SLQ``TC $1EPOC<GQPC"
    /* u */ "L[^[C)'=V[C)CO[gO,&8UgO,),@^O,!&\?^O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  8[O,  5UO5*&9\\U3  ,COOI8=agI  #/CUS=9SaN"
    /* u */ "ESUI.$4JUR@)Kco_5$5SmoR.7Vpd8!'BkvW0,Mlc8  8gvW0,Mlc8  8gvW0,Mlc8  8gvW0,Lkc8  8gvW0+Jic9! 8gvW0+Hge@&!8gvW0)A_hS;0\?ix^:$2K`bWIKfsgL!%4GQPFBNVTE"
    /* u */ "CXR7$#3KYJ- EgfA%#2Qk\\3 8ahB%!)Ei_4 3]hB% %Ah_4 3]hB% %Ah_4 3]hB% %Ah_4 3]hB% %Ah_4 3]hB% %Ah_4 2]hC&!(Ei_4 0WhM0(1Llb:%)Fb_K@@PjhN6\"1IUQJAAQYO="
    /* u */ "N^_P0(9LZP0 Oesd7(:Snd7 0Gkg8#)Ajg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gg8  8gh:!!:hg8  7elK76IlkG0 4^qg_\\aqseO -J]^][Y]_^N"
    /* u */ "AQUE+\".CSYK/:SgV0!)\?]p`7)CeZ1 \"0Src8#>cZ1  ,Pqc8#>cZ1  ,Pqc8#>cZ1  ,Pqc8#>d[3! ,Pqc8#>e^7\" ,Qqc8#=ca<$!0Usc8#8\\bE-)8[uf;!/K^UE<AXpjG %4GPLA:DUXE"
    /* u */ "H[P2\"$4KXL/!Ehb9\"\"-D^Y5!9cc:\" \"2RX6!7bc:\"  .PW6!7bc:\"  .PW6!7bc:\"  .QX6!6ac:\" !2UY6!5^c<# \"7\\\\6!1WdF( &Ad_6!*IdV5(3Qnb9$#8[ePAEVjfL6!*DWVND\?LWSC"
    /* u */ "M`c[@()\?VZB)JgwnK+(;VgO,4UsoK*\"'@^O,,OqoK*  8[O,,OqoK*  8[O,,OqoK*  8[O,,OqoK*  8[O,,OqoK* !9\\O,+KmmK+\"(B`O,'\?_kS6/8PfU4$0LhfUNJUjgJ!$6S_[TGFX`M"
    /* u */ "ETQ=('9MUI0\"LhjN,'<Yn`9\":_nR-\"-Knf;#1XmR- &Bjf;#1XmR- &Bjf;#1XmR- &Bjf;#0XlR- &Bjf;#/TkR- &Bjf;#*KhW2#+Jmf;#%@eeH8B]tkH/\"3ViaVU_om\\G!&9NTNDCPURE"
    /* u */ "@OM;'!+@QL2\";T`J+!)>\\^;\"*GaO, \"1S^=#%BaP,  ,P^=#%BaP,  ,P^=#%BaP,  ,P^=#%B`P,  ,P^=#%@`P,  -R^=#$>_R- #4Ya=##:]Y9*/EdfB(\"2Q]QEBJ^eR9!(9JOL@9CPN>"
    /* u */ "DUWE*#2IYR7#=XhT/\"-Ecd@%+IfV/!#4YdA%'EeV/  /VcA%'EeV/  /VcA%'EeV/  /VcA%'EeV/  0WcA%&DeW0  2ZeA%%@d[3!$;chA%\"9`dE26MkkJ.!.Nd_SPT`fW\? $4JWUH>BKJ="
    /* u */ "9AA=0,9AA=0$QfjbF9QfjbF)JgxrO8JgxrO,4UtrO/4UtrO,,OrrO,,OrrO,,OrrO,,OrrO,,OrrO,-PrrO,,OrrO.2TsrO,*IjqU9;YutU4&7TlgPG[uxgJ!%:ZfWEOdjfR  (9A;14>AA9"
    /* u */ "IZ]U<0@T\\^^NKjxmJ3B_szzd8_yqL.2Sr~~g1YwqL++Lq~~g1YwqL++Lq~~g1YwqL++Lq~~g1YwqL++Lq~~g1YwrP/,Lq~~g1YwuZ<3Mq~~g/RpvjVJ[u~~g)@\\prg^fuzzd#-AVZQJPZ^^N"
    /* u */ "6==8-&.9<3& Mci^@-;WcP/ Fk}oI,5Vp^3 7c|oI)*Jk^3 5b|oI))Ik^3 5b|oI))Ik^3 5b|oI*/Pn^3 3]yoI/\?bt^3 +LnnK6Moy_6##:bpZL]v{iL8 /Pc^Z_ghbZH &3<=======6"
    /* u */ "9CD=,&1>CD<*Kem\\9*:Sfm[6Dm~j\?'.Jn~i;;i~j\?$$\?j~i;;i~j\?$$\?j~i;;i~j\?$$\?j~i;;i~j\?$%@k~i;;i~j\?$(Ho~i;:f}j\?$/Uu~i;1VtmK26Xv~mD&;ZcWC5EcmeK!(7AA8*.=DC9"
    /* u */ "5=>=3),8=>7)F[feN36ObiX69Xtx[4.Km{g<+Lqx[2&Ah{g<*Lpx[2&Ah{g<*Lpx[2&Ah{g<)Jox[2&Ah{g<(Elw[2&Bi{g<%\?fw_7,Im|g=#5ZtjLAWr|mF!*C^cXOR`hcK \",9==959>>6"
    /* u */ ";GIA0'3BHD5%Ifna\?,<YkfH*Ai}mE)5YvsP,9d|mE'.TusP,9d|mE'.TusP,9d|mE'.TusP,9d|mE'.TusP,9d|oH(0UusP,5^yrP18\\wsQ--OpvaILfyuY7&<ZicUQ\\jj\\B!*9DF\?9<DFC8"
    /* u */ ">IJE5,7EJI=)KdmfH2A]lmV1<`wrP05Xuz_41XvrP,,Psz_41WvrP,,Prz_41WvrP,,Prz_40WurP,,Prz_4/TsrQ--Qsz_4,MotW44Wuz`5'AeugLH`w{gA\"1Ofh\\RYhmeL %3BIE<<CGF<"
    /* u */ "\?KKF5)/\?IG7&KdnfG.7TjhJ+:\\vqM-0RssR--RsqM++LqsR--RsqM++LqsR--RsqM++LqsR--RsqM++MqsR--QsrN+,OrsR-,OrtS13VutS/(EiubIH_vv^=$4Pfg[TZgjbK!'4CJF\?>CEE;"
    /* u */ "BXK-  0RX<% NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' NkY1  5bkE' Jg]B52AgpS9+B]gf`UZpyp_B7JYb`UU`fg]B"
    /* u */ "ER<%  \"5MF+ RcE'  \"2IB* RcE'  !%,*# RcE'        RcE'        PaD'   !\"\"! BM9%  !*62% +0.)# #8UL-  (:\?.\"#>cY1  .P]E34Jh_<) 1YoeZZesoY> ,J`b``bedZB"
    /* u */ "BXQ3!$1I_^D)>^]9\"\",KosP,/QY9\" %BksP,,MX9\" $@ksP,,MX9\" $@ksP,,MX9\" $@ksP,,MX9\" $@ksP,,MY;# $@ksP,,N^C'!'ClsP,+LdT7,5PqtS/(BafVLRbvw`>#1I[\\XVYadZB"
    /* u */ "DRXR;&';Q[K.;NdjM,&:Yo]3&8\\nS.\".On`4 1YnS. *Ln`4 1YnS. *Ln`4 1YnS. *Ln`4 1YnS. *Ln`4 1YnS.!+Mn`4 1YnS.#0Qo`4 0UjU5+:Wpc8 *G_\\KCFXniG #1FRRMFIWZG"
    /* u */ "EWS;&%6LYO2!A^dF($1Hc_9\"0PbH(!$5X^9\"*K`H(  /U]9\"*K`H(  /U]9\"*K`H(  /U^9\"*KaH(  1X_9\"*KaJ) !5]a9\")IcO- $=dc9\"&Ac^\?04JhfC+\"4Ue[OHK^eU> '9MVQA8BNM\?"
    /* u */ ";QC)   ,H`Y;DaP,   /UumDDaP,   /UumDDaP,   /UumDDaP,   /UumDDaP,   /UumDDbQ.   /UumDDdW3\" !1WvmDDfa@)#'<`xmD@cjT=5<QjylD4Rhi_XTVdulD'7O^`ZL\?H\\X;"
    /* u */ ";YT3!  \"5VY;Dlf:\"  \"<hlDDlf:\"  \"<hlDDlf:\"  \"<hlDDlf:\"  \"<hlDDlf:\"  \"<hlDDlf:\"  \"<hlDDlg;\"  $\?jlDAijC& \"-MplD9aoX<26GbwlD.LhlaYY[bphB$2J\\a^WIDRR8"
    /* u */ ";WT6# 1SegY;Die=$!7d}~lDDie=$!7d}~lDDie=$!7d}~lDDie=$!7d}~lDDie=$!7d}~lDDie=$!7d}~lDDjf@'\"7d}~lDDjkK2'9e}~lDBhn[I\?Kk}}lD=_onidfs|}lD1I[bda^`dfY;"
    /* u */ "3UgcO.  0QS3:g~z_4  6bd::g~z_4  6bd::g~z_4  6bd::g~z_4  6bd:9f}z_4 !6bd:7axx_4\"&;dd:4Ypv_4&4Kje:3Umua71Ldtf:1PhujIGcv{f:-D\\sve`lvzf:'3F\\f_XX[aT3"
    /* u */ "7XcN/! -LbV6\?jy]4! 2[xi=\?jy]4! 2[xi=\?jy]4! 2[xi=\?jy]4! 2[xi=\?jy]4! 2[xi=\?jy^4!!4]xi=>iza7\"$<d{i=;fzjF.2No|i=4[vvbOP`r{i=*Efwwna[fuf=\".G\\e_K>IZR5"
    /* u */ "<ZfX9$%;ZgZ<Em}jA%'Em~mEEm}jA%'Em~mEEm}jA%'Em~mEEm}jA%'Em~mEEm}jA%'Em~mEEm}jA%'Em~mEEm~lC&)Ho~mECl~qO37Us~mE=e{wdRUgx~mE0PmxumgitzkD%4L_e_RMW_U9"
    /* u */ "5LB)    )BL5;[N,    ,N[;;[N,    ,N[;;[N,    ,N[;;[N,    ,N[;;[N,    ,N[;;ZN,    -O[;:ZO.!  \"1T];8YV9'!!)@_`;3S_O7*+8Skc;+E_dUJFGRfa;#1I[\\WPB;JN5"
    /* u */ "<XQ0    1RX;Ekb5    7ckDEkb5    7ckDEkb5    7ckDEkb5    7ckDEkb5    7ckDEkb5    7dkDEkb6   !9ekDCje9\"  &CklD<biI1,-8RplD/McaUNKISjhC$3HY\\XP@<NR9"
    /* u */ "E^Z;%  $9Y^EQsmD&  %BlsQQsmD&  %BlsQQsmD&  %BlsQQsmD&  %BlsQQsmD&  %BlsQQsmE&  'EmsQPspL,!\"0QqsQMpu\\>/2GexsQDgwm\\OQ^ozsQ5Smvtne\\busQ&7PafaQAE[^E"
    /* u */ "H`_F*  +G_^DVvtS.  .TtsQVvtS.  .TutRVvtS.  .TutRVvtS.  .TutRVvtS.  .TutRVvtT/!!1WvtRUuvX3\"$9_ytRRtzdC05Mk{tRHl{tbTVcq{tR6Wq{xqf]dtqR&9Sbe`O\?GYZD"
    /* u */ ")DZK-  -LZD)-QmZ1  1ZmQ--QmZ1  1ZmQ--QmZ1  1ZmQ--QmZ1  1ZmQ--QmZ1  1ZmQ--QmZ1  1ZmQ--QmZ1!\"4[mQ--QmZ1#*<_nQ--Qn`\?49HdoQ--Qqp`ULRipQ-)D^daYJIY\\D)"
    /* u */ "       -LZD)       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-       1ZmQ-!%(&\"  1ZmQ-&7D;(  1ZmQ-+JcX<-$1ZmQ--Qqp`K.1ZmQ-)D^daP0-LZD)"
    /* u */ "$:WQ/       &Cia5       &Cia5       &Cia5       &Cia5       &Cia5       &Cia5       &Cia5       &Cia5  %02)!%\?a\\;,,6LN6$#1FOOOOOOF1#!$+:P[[P:+$!"
    /* u */ "/O_J-   +CG/4_sX0   .OU44_sX0   .OU44_sX0   .OU44_sX0   .OU44_sX0   .OU44_sX0  \"2SV44_sX0  'A`Z43_t[4!#4Vo^40WqdD26Ler]4(@_j_VX\\]dY4!*\?T]]YJ\?IH/"
    /* u */ "8W]C)!%4L_R0:fpO, #2Sqc66cpO,  ,Opc66cpO,  ,Opc66cpO,  ,Opc66cpO,  ,Opc66cpO,  ,Opc66cpO,  -Qqc65bqR/!!1Usc61Zq_B45D`vc6,Lkpd\\Y\\hve9&9Rac`YPS^U7"
    /* u */ ".LR7#!\"&:RI,2Yc>$!\"'AcW01Xb>$ !%@bW00Xb>$  $\?bW00Xb>$  $\?bW00Xb>$  $\?bW00Xb>$  %@cW00Wb\?$ \"*FeW0/VdC(!%6TjW0-QeR9/3GaoW0)C\\aXOKLZjW1$/AS[XL;\?RI."
    /* u */ "/OU9$  %<WO.3^gA%  'Ei_33^gA%  'Ei_33^gA%  'Ei_33^gA%  'Ei_33^gA%  'Ei_33^gA%  'Fj_33^gB& !+Jk_32[iI*!#3Vp_3-Rk[>14Hcs^3'Abl`VUX_iZ2\".FZ_\\UHCMF,"
    /* u */ "BZdW7#\"5Sb]E>Yog>#\"2PhmR)<_d>#!%3PfR 1Yc>#  'EcR 1Yc>#  'EcR 1Yc>#  'EcR 1Yc>#  'EcR 1Yc>#  'EcR 1Yc>#  'EcR .N[D30++EcR &6FSXWG3EcR !$2M^]K3<RE"
    /* u */ "SeaK-!+C\\ggUQjqZ1!)Ei|~g2LhZ1!#7^y~g$\?dZ1  1Zx~g$\?dZ1  1Zx~g$\?dZ1  1Zx~g$\?dZ1  1Zx~g$\?d\\5\" 1Zx~g$\?ge@'!1Zx~g$\?irW\?6Aay~g$\?j{qfaeq|~g#7XgfeddeggU"
    /* u */ "GN1  #5QaT2 T]7  \"1Mib8 T]7  !$6Y^8 T]7    .T]8 T]7    .T]8 T]7    .T]8 T]7    .T]8 T]7    .T]8 TcG-#  .T]8 NgcL4+(0T`\?':VniVM>7TiV:':Wa\\XF6G\\XA"
    /* u */ "=P\\O0\",\?PZN13Pmb6!'6Pl`7'Dld6  (Eja7&Dkd6  &Dja7&Dkd6  &Dja7&Dkd6  &Dja7&Dkd6  &Dja7&Dkd6  &Dja7&Dlf:\" )Gka7%@hmM50:Vqb8\"4WmgXPQbrfB ';S\\ZQGLZZD"
    /* u */ "CZ]H,!+BY^J,\?cqW0!'>aqY13[pW0 !2YpY11ZpW0  0WpY11ZpW0  0WpY11ZpW0  0WpY11ZpW0  0WpY10XoW0  0WpY1.QjW2!!1YpY1)Gc]=*):]q[3%:YfXG@F]ob\?!-DXZSG@IXVA"
    /* u */ "\?UXB)\".CWXA(8YhN+!(:ZhL+-PfO+ !-PfM+,OfO+  ,OeM+,OfO+  +NeM+,OfO+  +NeM+,OfO+  ,OeM+,NfO,  -QfM++LfR-  /TgM+(Gg]<,,:[jO-$:^iZKDI]jW9!+BW[RE>GTQ>"
    /* u */ "Ugg[D2&2UggUUlxoO8(8g~~g2IloO8(8g~~g 8goO8(8g~~g 8goO8(8g~~g 8goO8(8g~~g 8goO8(8g~~g 8gr[D,8g~~g 8gzr[48g~~g 8g~~lIIl~~g 8g~~xllx~~g 2UggggggggU"
    /* u */ "K\\_`S8/CX_`PMhu{iB0Efx{d5Us~lB)6]x~g+Mq~lB%0Xw~g+Mq~lB%0Xw~g+Mq~lB%0Xw~g+Mq~lB%0Xw~g+Mq~lB%0Xw~g+Mq~lB%0Xw~g)Hk|oL28[w~g&=]ssaMJaw{d#/FX]ZNHS^`P"
    /* u */ "Ug[\?'%;Wf]B(g~pI)%>f{qN+g~pI)\"9bzqN+g~pI)\"7`zqN+g~pI)\"7`zqN+g~pI)\"7`zqN+g~pI)\"7`zqN+g~pI)\"7`zqN+bzoJ*$:c{qN+PmnT93Ij|sU3:Zpi[T^r}xhJ+D]c_ZY`feaN"
    /* u */ "BRWYN85IWWH.A\\pxgC6Pmt\\51Ss~lD-Dmza7,Nr~lC)\?jza7,Nr~lC)\?jza7,Nr~lC)\?jza7,Nr~lC)\?jza7,Nr~lC)\?jza7,Nr~lC)\?jza7*Im}pO8Fl{d=&;[rrcPPiviJ\"*\?SYUHBOYVE"
    /* u */ "E^_G+$5PbcO1HnuT.\"4Zvz`6AkuU/ /Uuz`6@kuU/ .Tuz`6@kuU/ .Tuz`6@kuU/ .Tuz`6@kvV/ .Tuz`6@kwZ5\".Tuz`6@kydA(0Uuz`6>h{qW>@\\uzb85ZuymZR]pziC(=Wc_OBFVb]C"
    /* u */ "\?PTN;(-ESTK5BbrkL,/RnufC5[wtR-)Ip~nF/VutR-&Cl~nF/VutR-&Cl~nF/VutR-&Cl~nF/VutR-&Cl~nF/VuvW0&Cl~nF/Uu{`6)Fm~nF+Mp|kJ>Tq~rN$:\\pm\\PZmupV (<NRI<@MTTF"
    /* u */ "@T[R:(0GX[J.BgwkF*/Onw_5:e|oH))Io|b67c|oH)(Gn|b67c|oH)(Gn|b67c|oH)(Gn|b67c|oH)(Gn|b67c|oI)(Gn|b66b{rO/,Jo|b62ZwxcHAVr|e;*Gftp_RXjrdB#0FVYM>>KRL;"
    /* u */ "D^bL-  /Pd]APsx[2  5`zqLPsx[2  5`zqLPsx[2  5`zqLPsxZ2  5`zqLPsx[2 !5`{qLPsy]3!\"8b{qLOrza7\"&Ah|qLKp|kH28Tr}qLCi|weUWfu|qM5Vpzxpe^hvnL'9Pae^L\?JZW\?"
    /* v */ "5C;(    .MW>@WL-  !\"3YdEFdW1  #(7QX=Gh[2  )<HLF3EdX1  2X`H3'<XT<,$6ckD(!,>MUI-6cjB% \"*DhdC@[[;$  %BkufXI9+!  %@hzzf=$!   $<`t{h;!    #4N]dV4!   "
    /* v */ "C[bR3\" \"+BUGA`rc;#!)>[kT0KifA&\"2SmoQ%;`iH*#8^tiI\"4[kR2'<coX9 /TkaD/AecB* *C`lX;GfZ5\" #0KieNVjW0   %>epgkmS/   \"9bxxraD*   !5]x|lJ0$    -J`eU7$  "
    /* v */ ";G8%  \"0IZW\?GZC(  #:]l^\?K`I*! $\?cdG/LdO1$!$@cY5#E_ZC.%-HaQ. 3K^Y:0F\\`J+ $6Yb@9^jX>(  /UcEAegD-#  /UiXVk_6\"   -LgnooX1    &6OkueJ-    !%4Q\\L9'   "
    /* v */ "Pb[A(  (A[cQOjkL*  *LlmT6SeP0#!,MfZ>*Ge]@+$0QcL/'EhkS5,@]eG)'Bfta=9YohD&%7UmeAAeq\\;%!':[dHHeaC-\"  -Ri^^jV3$!  ,NlrsnQ.!   )DbuxiJ+    &7K]`S=(  "
    /* v */ "4US1    -FG/;gd6    3Y[69cb;&\"  6ad:5W\\G5'  7eg;-DQVJ.$+=ZX5%.Ba\\4,CKB7)!\";fe72VX6#! !8cd=>ec8!  !3T_RXqg9!   +\?Sgpn[5!   $,DkpT<*    !\"4VW7%\"  "
    /* v */ "DM5#   \"/GSAN^D)!  %;Y]BC[Q4#  )E\\P44Q\\D( !0Q]A'(D^P.!&=][7\"#9[Y8%.LaQ0!!1R_G.8W^C(  )C\\S:C]U5#  \"3S]OUaJ+!   +Jehi_\?&    'BdunS3#    #4O`X=(!  "
    /* v */ "KT<(!  '=V[GZjP1#  +LhbDYp_<% #3VgP1PmiG)!*CbeD'<\\jR/#4Vna;#,If\\9(;`mU2!%\?cgH2DdaC*!#8^nYEThU3# !.Mih^fjL+   %9[prqbA'   !.OoznP1#    '>YcV:&   "
    /* v */ "ASE,!   '\?RCA_Z7#  !1ScH3UaD(  $=_^=*IbR0! *HbS2$;]^<$\"3T_D)!0ScH)&@_X6# (DaU3.NbK,! #6Y_B<X\\<%   ,LbVR`S1!   %=_iicF)    !2Wrt\\7#     )C]_F+   "
    /* v */ "FWF+    +GWEIh\\7#  #7]gG<afD'  (Fg`:0SiS/!!0UiQ/'Cf`:##:`eB&\"6\\gG)*IgZ5\" ,NhW45YhL+  %\?ccCEdb=%  \"3WgXYgT1!   )GgmmfD(    #9_vu]7#    !-I`_G,!  "
    /* v */ "HWQ=)! '<QYJPjlW9&\".Nlr[>^slO0&7YpkN.Npw_8.FeoZ9(Fkzg\?9YtoN-%=bwnOHgzmG)#1Omtf`qzgA&!'>`vvuysZ7$ \"2Vu}}yeD+!  -Qs~~vW3\"   +KkwxnO-    &:OXYS\?(  "
    /* v */ "N`aQ4\" &;TaRLivhB(!+Klze4TrqQ1#1Wu}e(Fmwa>(8byw]%\?exmL1@hwiK#5Yuu[CRpsW7!-Npyk_jymH* (Cgzwsxzf\?% #4Vt}||w]8# !'Ci|~|mM.!  \"7^w|w`=&    -J^c^J0# "
    /* v */ "FVD*! &8P[T\?SkW4#!*FfqeGSna\?'#2Tpr_ARqkN1)>bujN4NnubA1HltZ7%A^qlN:PprQ- .Dao]JYoiI* #4Xsobfl[;& !0Uu{wvmQ2#  .Qs~~zfE,\"  +Ln}~sT4$!  '>Xef[@(   "
    /* v */ "OaU9% \"/I]^H_xlH)!&>aulJXvrR0\",Mnw`;Jmv_;%1VusS0;_vkH-8^wlF(/QqsT9Hjwa;$(Ejv_JZtqS0!#9_umakwgB( !.NowtwuZ5\"  &@ez}}qO-   \"4Yu|ygC'    *D\\d_M3#  "
    /* v */ "Nb\\C)  )C]bMXvuX3\"!2XuuULozd=%%>eznI>dynJ+,Loyb<2VtuW34ZwtT0)Gmzc@BfzkD(#:bynTUpy_7\"!0UuvhhwsR.  (FkzwwyiC'  #7^x}}w[5\"  !-Or}}pM+    &=YeeX;%  "
    /* v */ "FWUB*  )ATWENmsZ5\"!4YrmNAhzi@%%\?hzhA4\\xqN,+Lpx]5,Nqw\\65ZwrP,%\?fygDCfyhA&\"2XupXXpvX2\" )HnwmmxoI)  #;dyzzze<$  !0Uu~~vW1!   (EhwwiF(    #3MZZM3#  "
    /* v */ "\?YZJ9(  .LX@\?Zb]K.  2[jK*7Mf[3  2[jK &Cjc5  1VdG &Cjc5!#/KU> %@d^7*7\?DB3 $:XV9:X]C.& #2HMEOmkC&  !'1C[lwlC&   !#=hzuc\?%    \";iveP5$    \"5W_N=-\" "
    /* v */ "QdfU3!!3UfdQPhvg9!!9gvhP0Fif9!!9fiF0 7dg=$\"9fd7  7djD+$9fd7  3YdN<-8YU2  ,DV`XA8<6'  '5MloZD.\"!  #*Bjzs[4     \"9f}}f7      7f}}f7      1TffT1   "
    /* v */ "\?[Z=&  &=[[>IonF'  (GnoIIonF'  (GnoIGkjD'  'EjkG:SR9%  %9SS:(00(!  !(00(  #+1331+#    +DX]]XD*    /UryyrU/    0Xw~~vW0    0Xw~~vW0    ,JaggaJ,  "
    /* v */ "Uggd^L/2UggUUlxucL/3XjhU2IlkF/%);A;2 8gh;#!);;)  8gjA)#3XX3  2U^L;)3XX3  &2D^X3);;)    8glI5/)#    8gxlV5#!    4[rzg8      ,D[rg8      &2D[U2   "
    /* v */ "M_b[G.+AV`_LJgqbD,)>[lcH3TiV5$#/IXG/)GdZ9%!-BE2#%:X`G+&8F;(!\",G_S2-EK5#  $9[\\=8NK/!  !1TcPEMA)    *HccVG3$    %8XmcA)!    !,Kjb=%      &;TN3#   "
    /* v */ "EZ`XC,\"%7OXE=[l`A)!#3NW@*B][>& !-CE/\"1O_I+!#1A:' 'B^S2#(9\?0# #6V\\\?)1C>*! !-LaQ5;I;&   '>]^HHH3#   \"2Re^SA*!    )FflU7%     $8YfL-!     !)@L;&   "
    /* v */ "I\\_ZJ1$,DX[JGergJ/#+FbcI1Okb\?'!&>WO4%>afF*!(BS@'\"1ShU2$1MP6# 'Aca>+=RF,! \"4YhN;JQ9%   +Lh_QVJ.!   %<^kf[@'    !/PnoU4#     'BehH*!     #3MN5$   "
    /* v */ "CVZTA+\"-DSSB=\\l^>'\"*BZV<+Hg]7# $;QC*\"7]cA& )BM5\" ,NfQ.\"2KE+  %>b^:(<N;$  !1VeI6FJ0!   (FdZINA(    \"7\\h^Q6\"     ,NliK,      %>ba>%      !/HG/!   "
    /* v */ "ESTSJ4(1CPSEPirr^<)7VkhP>]tv]8%3UhY=.Opv_:$-JV\?(*Ko{iB&+@C0\"(DhznI39@8(!%:\\tpSHTJ0# #0Lirc^bJ+  !&9\\tuoaC(   !0Tt}pR5%   !,Lkr_='!    &9LRD-!   "
    /* v */ "N`cdX>&&<T]MLhw{iB&&>W\\I3Sr|h@%%8JC0*Jp}mG('\?RA(*Jp~sR1+G\\F((Ei{xdD6JXA&$5So{s[MQJ3$!&<ayypgX:&! !0Ut|{uX2!   *Hj{}rR.    &\?awxhG*    $5N__O7%  "
    /* v */ "8CGIG:($1\?E:>WiofI+%8U^G0Lm}qL+#6X]=$9_yvW0#9WM/!-Nq|f:*CU\?& $>f|pK:LO4\" !3[xx_OTE*!  ,OrzodY:$   'Bi{yqW2!   #6\\w|oK*    !+GdkZ:%     #0AE:*!  "
    /* v */ "CRTSH2#(=MPCKgsoV5#*E[\\G;`yuU2\"'>RJ3.Rrw]7#(@L;&'@cwjC'.GI3#!0SrrS36H>*! )HmyeHDF3#  %>dzs`UC+!  \"2Ut{sa\?&    'Dj|w[6\"    \"7[qiJ+     !,APJ6%   "
    /* v */ "\?KMLH9'(:HJ>Jdoo`C))D]_I8Zuzc=%%<XS7(El{g@%%=R@&\"8`yrO-,GO5\" .Rsy_97OH+  &Bi{kKGR=%  \"5]xtaYN2!   ,NqzscE)    %>f{yb:#    !1TljP/!     '9HG6&   "
    /* v */ "0Q]E*  *E]Q05bqQ-  *E]Q05bqQ-  #,40%5bqQ-       5bqQ-       0Q]E*       %04,#         #+42&       (A]U2       +Mqg8       +Mqg8       (A]U2     "
    /* v */ "+H`]A(      /VvqM+      /VvqM+      .SqmJ*      *CXU='      #+10)\"         #*11*#      (@VV@(      ,OopS4)%\"   -QsxeQG8'   -Qs|wriN-   *E_ggg`H+"
    /* v */ "DYN0!   -HUCMkd@'!  5^oU=_lV8&!%=frT0SpjH*%3OkgF+IinO,)DdoW4%5QgT1-MnpP-!%>cb\?4RmdD* !8cpWH]hL0# !5^uldnd;#   .Njvxw_6!   %7WqyqV1     (\?W]UA*  "
    /* v */ "G^_I,  '>YaMImw]5! -PqtU:byh\?%!5\\wlG0UtpL+%\?gw`9(GmuY3+JosR.#:bwd=5WtlE'!/TtnKDdv`9# (Gmt\\VmrQ.! #:bvniukD'  !/Sszyw`8#   'Ek|}rQ.!   #5TdeY=&  "
    /* v */ "4US1  \"%6UU4;gd6  )<Soh;7]^=*#3Znp^7,AMQE,7frYB,#(>b^57fjA)# !:gf77fg9!  !:gf77fg9!  !:gh\?<a`7!  !:gqXMQF.   !5[np`\?*$    *<Tpg8      \"%7WU2    "
    /* v */ "3SQ0    0QR37\\Y3    2UV40JK5(\"\"&0A@,'4>E>*'7;5-%\"%8WU2.IJ2$! !8ba61TU3!  !:ge74\\]5!  !7`a<<`^6!  !.FQMOWM0    $*\?`cH4'      8gi>&\"      2UU3!   "
    /* v */ "+DK3\"   $)'\")=B/\"  \"/B=)\"'-41& #;\\S/  /PS3!$\?dZ1  4_d:!$\?dZ1  4_d:!#7SL-  1W\\7$)04/$  *@B..B@*    \"(.5HaW1      1SilW1      6cpX@*      1RU9(\"  "
    /* v */ "5PO5#  #4OQ64U`D(  'B`X6*F`Q0!!-L_J+#:\\\\9#\"5W]=%!0TaD'&@aY5\" )H`N.-LbN-! $;ZW98V\\>%  !0P[HH]R1!   (D][Z_H*    #9[kk]<%    !0SqrU1!     (@[]C)   "
    /* v */ "3UcZF,  0QS39fzrX1 !7ce:5Zpt^3#+Che:*>Wo`4+E_sg:\"(Bhb63[qq\\6 \"<gg=9aoZC, \"<hoMFeiG.% \"8apc_og>%! !/Kbmswe:\"   '5Omzv_6!   \")ClznT2!    #7XbWD,! "
    /* v */ "D]]D* !.J^Y\?GltV1!#8^s`<:`s_8#&BhoP..OngA&+LnjD'&AhnM-3Wqa9#\"9arX8BeoS0!!0TnaGRojE(  (Ehk[dsb;$  #8_rptrU1!  !/Sr{zkF)    (Gl|y`9#    $8UeaJ-!  "
    /* v */ "<WaM/! +F]Z\?<aub8\"!3[uhC1Trh@%\"9cu^8)GknL,'BipP.$;brY62QogB'!1VreB>`s\\6\" *ImmNJipO-! %>ep]YojD'  \"3Xqnmr^9#   *ImzzoN-!   $=f{|i@%    !1PcdS3\"  "
    /* v */ "BNNB+  +BNNBXmp]4  3XkkXKbug8  .KYYK-Dkg8  %.21- 8gg8  %..%  8gg8  ,EE,  2W\\B0%,EE,  '5EYR1%..%  !\"9eiD-%!!    8gubK.      4]pmX3      +BNNB+   "
    /* v */ "UggggU22UggU[rzzr[42Uim[D[rr[D,&2>ID2Imr[D,&2882&>izr[42UW8& 4[rzlIIlg8  ,D[rxllxg8  &2Im~~xlU2  \"&>i~~lI2&    8g~~g8      8g~~g8      2UggU2   "
    /* v */ "HZ^]R;'&9OXHHhwv`<%%9XcK4Xuya:$\"5SU:)Gl{jE(%=TG,#8\\vtV3.HR;%!*HlzhE=OI/\" #8_yu^TR<&! !-NpzsgO0!   %=by{iE(    !/Rrv\\7#     '@chI+!     \"/HL5$   "
    /* v */ "NL.    )C[`L]Z3    +NjcHWY;(\"  +NbK/DTP;& !-N^A%0K_J*!*:NQ9$'D`N,#7QO;*\"%A`V7*\?^P.! %<Y^L8C_O,  #0F\\_ONZH*  !$3TkgZN9'    ,Pqu_>*#    )E^cO1\"!  "
    /* v */ "J]U:%  %:U]IPpoN,  ,MooNBjw]5\"\"4\\vh@6^wh@%%@hv\\4,OqpL++MqpM+%@huZ44[uf>%!4[vfBBgtW1! +LpoTUomG(  $=ethitb9#  !2XtxxrS/    *ImzzjD'    #6Ra`P3\"  "
    /* w */ "41% -GG- %14IE+ 3YY3 +EIZT1$9_]4 0TZ`Y63Jb[9&3Y``Y<H^[RH77Y``Y>RbLGXJ=Y__Y\?SaCCaZGVVTUHZ_@BfkXN@<MX`U:@gxhG-+Gb\\A.7WpjE''C^N/$)<X`C'%8I<' !)>J8%"
    /* w */ "04/(&,0,',30N\\N71ETF6EZOPgZ=;YmZ\?MdU:WU<@\\qbBHTC0PVBARgaEIN6-KZRKJZ^KQO1'=WicLR`WXN/#1PqnOOeeZF+!*JnkKGbjU9& (FgaA5L`L.\" &;RK4&4H<&  \")0.&!%,)\" "
    /* w */ "1/% +@@+ %/1B\?*%6SQ0 )\?BSN2/ASK. .NS^W8=MLC6+3W^`Y<JYEAOB:Y`PK:R_BB^P:KP004R^@A_S400\",>PN8<YX@,\"%=UM5)2M_Z=%'E`L*!)=[dE'&AYG)!#/LZA&$4B7%  %7B3$"
    /* w */ "D<'%5IM:''<DWL-+FehJ++JVYS40OopP-+NZTT;4OllO.,O[MVD9LccM45SYCUOAKVTMFLXM7Q[QOKCM]cV;/PifV\?6MknQ/-PqqT4.LprP-,OqoM,*JorP-+IgeE))EglM,'8KL8&&8NR=("
    /* w */ "<9*\"'9@6&$3:SR8'0OaP/&BOV`G09]ta6*IXH^O9Geve;2QZ7TPCVfnbAA^\\0PSL\\[\\]JQeV0Q[X_QP]W]`G0SgjfMEWdiY6.PlvjH4GhrV0*Dcq`=(:gvW0$4O\\G.#4]jO.!(7=/#!+BI:'"
    /* w */ "8/\"\"/\?:)$,;=M<$&\?]V6)9ROUC(.Iie>,AWJWJ2;OaaA.EU>YXBHQSXA/GR7N]NNPHQJ>OQ3<WVUQ@JYY]Q13VedT8>^kaI,3\\rjN/5]p]=&1Yp_=&2\\pW3\",J]L/!/PaK- %3>6& '7A7& "
    /* w */ "6.\"\".AA.\"\".6L<$$<__<$$<LWI+&Agb;$%ATZZ;*>YL1&)EUO^E+3@:649U\\;TI41-4GGK`V3OMFC.3OOPW@3PRRP31LORP33U``U3+BQ\\U3.OggO.#4Sj[3%8PP8% ,LcS0 &22&  &6B:("
    /* w */ "0-$!)42&!&12IB*'=RI,#3JFWO.0RjW2(AUERQ46[o`\?1HS9FQ<;Ye_M;JQ4<RGCQORQCLK/5SWOG=HWSSD*/Pf^D3Fbj^A',MmhC-@cr^:$)Hic='4UiS0!%;UP2#(@SC( \",75( \",6/# "
    /* w */ "=9(!+>B1#%5;TQ2$7ZbE),KSW\\;*CiqR.2X]K]B2NjmV48\\ZA\\J;Sa`W=@\\O;\\SEUSPWHK[C5Y]SXHCXVX[</Sge\\@9VdfZ7)Jkq\\71RnpV1%@hrU0*InqN+\"5YcH*%=`a\?& *=D4%\".AA.\""
    /* w */ ":5& (:=-\"\".6MI-!2S[=%'@LMQ3$:_gH),MUCS:+C\\`L/2RP<TC5JTSN69SG6TL\?NJGP@CS>0ORIPA<NJNS7*GYWP83LVZO1&@`fQ2,IcdI+#9`kN-&BghB&!0R]B'\"7YZ8# '8>0#!*<=,!"
    /* w */ "53%!*98)!&35NL.$:[Y7#/LLUY7)FkjC(8YQL[=0LggJ/@[IAZE8P]]O9HZ\?9XODTQQSDPX73UZSWEEVRZS1.PcbW:;WabM,(GhmS13VmfD'$=foN,.Qpc:#!2T]A'(D]R0  '6:-\"#.:5& "
    /* w */ "2-#'59/$$.75K@(0R^F*,G[QYO07arU11TeP^Z;=dv^;:WX:aeHFhziON_R0dp[XktndbhS/`vrnhbgppmS/NlzsWI\\swmP.7\\vkD5RrwdE*/Uth<-MpqR4$+HaW5+C^\\>'!%1;8)%/:9,\" "
    /* w */ "/2,%&-.(&,2/KWF/3IN;3FXLOfV:\?_hN@WkW;\\^GMis]L]eI2Xi]_rziYb];2ZsqnquphjY42Zw|sderxsZ21Xv~rYVo}vX1,Lm{pTPl{nN,%9YrjMKhs_>'!*AVS==RXF/# \")10))02+$!"
    /* w */ "<9)\"'370%%5:UQ3(8PVD,.KSab@3MkpU5<^`cnP\?Yvw[=Jld`u]FZrr[CUtfWrbKXeeZM^t`Mki[]YX``jnTBesoeQOertfE7\\vxdFC`xx^8/StvZ94SswY2*GegK.)BcjO.%4EE5&#0CG9'"
    /* w */ "050%%050%%00I^Q00QbQ00QQIng<:e|e:<ge;hrNCg~gCNrg8g{`Lg~gL`{g2[xl[grg[lx[&Clxrg[grxlC 8g~~gOg~~g8 8g~|cKc|~g8 7e|rR<Rr|e7 0QbU8(8UbQ0 %050% %050%"
    /* w */ "56*$,75(%/96UY;,A\\W8.G`UenI6PrlF9WsbcqR\?YvqOB_rY]r\\KaxsYNfnMRph[gpod_oiADjsmh^dorvd9:eyxhPWq|x^45`z|fEKm}uU/1Ywy_;@g{oK*+IbcM04TfZ=&$0:;1&'4<7+\""
    /* w */ "11($*2/%\"*42QS8,@VM1+AVKcjF6Rnc\?8WfKanP@ZtkKDbe@XmXJ^ojRKgd<Nk`T]`aXTi`8Bejb]QXbemY27^tr_GRmuoQ-1Yvw[>MoziE(.RrrR5Chv_9#(AYZB,4P]L/!#*34+#&05/% "
    /* w */ "14+#'22(#*41OYA,7UV8+@YOZnS6FllF5Rm[Rn]\?OqrP\?\\oSHldJWppXJdmI\?ijW_hh_Wji@8bpff\\\\fgpb82ZsujPOjusZ2-Pr|iDDh|rP-'Flzb:9bylF(#7V`M//M`V8$!'26/%%/63(!"
    /* w */ "  ';LPB+ )>B+*/MkqY4(7OOFB8Rt{`::MM=[U=Rt{`=H\\F+`Y>Rt{`>L`E'`Y;F_dP9L`E'`Z6.5711N`E'beE.#!*\?\\dE'`rbB(#8\\pfB&MgjL*#>fmT6$1K\\G)#;ZT7&!$4B7%\"0B;'  "
    /* w */ "     2UU2   22&&2Ilg8   UU22Ulxg8   gg88gxlU2&22gg88glI2&2UUgg82UU2  8gggg8&22&  8ggU[C2&  &2C[U2C[U2  2U[C2 8gg8  8gg8  8gg8  8gg8  2UU2  2UU2 "
    /* w */ "%$\"$4PN/ !$%96,4Mh^4 '79TO9Jivc='0OT`Y>Rt|pV;8Y``Y>RpqniM=Y``ZATgUUgTAZ`beSadDDd`Seb^pouhBBhuop^Idv~jBBj~vcI0Mmu^<Aj~pM0'Ee_C/@j~mE'%<QD,%7WgZ<%"
    /* w */ "A:'':NN:'':AXV:1JjjJ1:VXdrX=OrrO=Xrdg~gCOrrOCg~gg~kOXuuXOk~gg~vjnzznjv~gg~}{|}}|{}~gg~~|wrrw|~~gg~~xdQQdx~~gXr{sT44Ts{rX9VmjJ++JjmV9':NN:'':NN:'"
    /* w */ "0550(''#$,30N__N779,+CWMPjjP:HTA2@SJ:XX:2PjZ6*0-0OO0-Nmd8   ,EM9.A`_:((#$2IO:3LWA96' (GaO5:IKC5& (Gf\\;+<SF,! (F^L/#7UF(  &;H4#!0F;%  \"),%  %,)\" "
    /* w */ "063)\"\"$#\"(10IZQ8%)3,&4JGE_W7&5H:(2GD2LN3'@WF+-83'AN8+AXM2/4+#9NA2;NP<33'!0IK<6BPF8/$ )BSG38NQ\?+! #:WO1.HVC)  !3RN.&<L<&   ,@>)!-90#   $*)# #'%! "
    /* w */ "/42*$')$$-3/FXP:,9A/+BREEaX92NZ=,BVD6US45ZgH.;I5,KT:;[hQ8@B-'CWHBR_VEG>'#;XXLEOZTM8#!4VeV;@]bP2! -NhY46\\iM,  'C_P-.Q`C'  #5H=''=H4\"  !&,(\"\"(,&! "
    /* w */ "052)#'*%#,30GWM5)8B0(<NED^Q2-JX>):M@5QL/1SbG+4B2-JO65Q_M37\?-'BRA;HTQ\?=:(#9RND=GULC5$!2P[M6;VYJ1! ,KaR12TbL-  'B\\L,+K^F)  #4F:&%:H7$   &+(\"!(,'! "
    /* w */ "5<8+#(1,$'23OcZ<'6MB+1LOHgeA*@_Q13QV5X`B1JgZ83GG-Q`H>Ym`B8\?6)FZLK^e`QFA.$8OUZZR[bZH-\".JadP@VnfI+ )FfcB5SoeC( &Bb[7/Pj[9% #7OH-*DVH.\" !(1.$#-4.%!"
    /* w */ ".21,%'-+',1.GYWD09ME7BRGKmnO6If[\?I]J>hrR>VqdABP;6bsZLcxjKCE11Xqg]kvq`QA+)Iltleitt_=%#<fylSVpya8\"!5^t`@GjsW2! .QiV5<ahI+  '=OC,1JN8%  \"(.*$%-.&! "
    /* w */ "*.-)$$)'$(-*BQO\?,2B:-8H@JijK3C^P4>TF>foM9So^:;K93ZnUC]vhF\?A.,OmcO[pmWI;(&Djp\\SaoiS7$\":cweHOmsX3!!1Xtc=AhqR.  *IdU24YbD(  $6F<()>E2#  !%*'\"\"')%! "
    /* w */ "B>)      )>BYS/ $++$ ,IM`Y1 ,DD, '79`Y1 .KK. !$%`Y1 '44'    PK- !#*1-#  00'\" #7PF*  \",5.##>`R-  %=RB(#>`R-  'E`L*#>`R-  &AYG)#;YM,  $4B7%\"0B;'  "
    /* w */ "75($,/& !(57QJ-)\?K9&#,DHYO.+JcU8&'7;RK/*DegG+'*(HH0&2PcL264&>G<1->YL9B=(3LWM::QN>A9'-Nd[C5DOH</$,LbV=+4QU;&!*H]K1$.R_=# '@N;&!+IT9# #.4+\" %38,\" "
    /* w */ "B>)    \"(4ECYS/    $2FXP`Y1    '@UR>XY<)&--.I^G+GYU=4II8L`E'8SeWMb[=L`E',Jkqmq^@N`E''Em~whVL\\dE''Em~nNH`pfB&'Em~jBBfmT6$&Aetb>>ZT7&!$4IRG22B;'  "
    /* w */ "UU2         gg8      &22gg8      2UUUU2  &22&8gg22&  2UU28gg &22&8gg88gg 2UU28gg88gg 8glIC[[CC[U 8gxl[CC[[C2 8gxlU28gg8  8glI2&8gg8  2UU2  2UU2 "
    /* w */ "PK.      -KP`[4\"!    1Y`ZZ<)$''\" 1Y`ERK7-88( 1Y`2IXD7LM2'8WX)F^K>XY>9GPG'EcZKW[PTXK7'Eio^OReqgG+'El{iHJm~mE''Dk|iC@bwlE''Bh{i@4MggE'$9UcV8*7MS<%"
    /* w */ "MZI.     (\?Gcw`5     ,MXbze9)//)%2T\\Tpc\?<RR<0Ca_@__CLllL<Vqd1S\\DPrrTHeze,O`OXojZ\\ot[,OidgeTXmtcE,OotjU@QrsU3,NqvbD5OrrP-+JjoV60MnnM,';QUA+)\?VV\?("
    /* w */ "JD,\"     )AIYW:&     ,NZKVF-!'-*#,O[4OR5*<M@*0R\\,MY=<XdK1:Y[,O[BKe\\\?4FWL,O]GR`F2\?TN5,ObT[\\=<XfM++Lfd^O;KmpO,)CbjU70LoqO,&7SeN,*FglN,\"*=NA)':RWA)"
    /* w */ "IR\?)    )\?RI`oQ.    .Qo`csU/#))#/UraVjT1/BB/1SgRC]Q9GaaG9P[A5SRF\\qr]EPS50R[WfkleQVP10Ujlj[\\gbbS00WtxiNPjsoV00Vux`CFexsV0-NkjO57SlkN-(<NL9)*:MN<("
    /* w */ "C>+\"    !':BSU<'    %5PTL^K-\"''\"*D[R;WO/*::)-IUB2PN14PN1.HO71ON6>VW>5KO31OP\?FNSPCPO1/NTMPFJXQVO0+DV_\\D@SZZK.%6Qf[=5K`ZA)!+I\\G.)>ZS6% &9B2#\"0D@-#"
    /* w */ "HI0!    !+CGT];#    !4XYK^D&!$$\"#:^XA]K+'69+'B^N:[R03SX;/K]C4XW8\?aeG8R[;/PYEJ[[LCVW5)H\\VTPMQQZP0%@`h\\C\?Ua`I+#:`r]82RldA&!3XkS/*Hg_:#!+BO>(%7MH0\""
    /* w */ "HJ1\"    \"1HEZa>%    %>[QSdF(\"%$\"(F^IE_K,,;9*.N]@<\\P2=\\Y;8X]:7ZW<HigHEa[51V_MRbbPObT/-Qfa\\WX[\\`J*)Ihn_HLck`\?%$=cr\\8<as^7\"!2WjR/0UjV1! )AN=((>NA* "
    /* w */ "CE4(\"  %7KRE\\bI2$  )GeiSet`@'  *Lf\\@f|nM3/-.LaI+g~tWFPJ8L`E'Wpsd\\jdMXcE'7SourvsmqjE''Em~wjjw~mE''Em~nNNn~mE''Em~jBBj~mE'&Aetb>>bteA&$4IRG22GRI3$"
    /* w */ "UU2      2UUgg8      8gggg8      8ggU[C2&&22&8gg2C[U22UU28gg 8glIIlg88gg 8gxllxg88gg 8g~~xl[CIlg 8g~~lIC[lxg 8g~~g88gxlU 8g~~g88glI2 2UggU22UU2 "
    /* w */ "S\\J4%   !.LPeu`@'  !%8]af{lI,)*'/Edbg~qL5@B6>Xod]uoPBZ_LRjxfGbm[Shqfjv{e5RljeqyvwxqX+Hlxttvz|t\\A'Em~ubbu~pN1'Em~mJJm~nG*'Em~jBBj~mE'%<ZgW99WgZ<%"
    /* w */ "N^N0    \",BHdzd7    )B_]g~g:)//)6\\ueg~g\?<RR<\?g~gazfCLllLCg~gLieLVttVLj~g5Vjdiyyidt~g,Opxz{yvx{{c,Or~~ugkzzkO,Or}xcKXttX6,MnvjP:MnnM,(\?V[Q>1\?VV\?("
    /* w */ "KO7%   !'9MEbhC($&%&5Q`LenJ/3\?<5Eba>YkS;Hb]HPk_5Ed`LYsnSUn`48`l^ewqXXn`45`topvqbcq_44`yyqhkqsqX14`zzhS^uyhG*2\\xw\\ANmv^8#-NjmQ4<]lV1!&7LQ\?*,BPC* "
    /* w */ "U_E*     %;HaoP-!%(&#+JXMbN-%5C:.;[^9TL//NeW@Mme2RR69^whKUsg2U]CAaykNVsg2XiXQ_mfQYqb2Zsqi\\YbafiO1Xv}sXI\\pr_9,Nm{oM8KlvZ2&<^uhA)9atZ2\"-F]U6#/N_L-"
    /* w */ "MWC*    %9QLaqV0!!! *Jlb^sZ4)13+1StfNl]:=UYC:XtbBgbFOnrTB[pV<diV\\tw_NbjJ8aqghqtldmgA3\\ttoeeqwwe</Tt{qYTl|zb8,Nr}oNFd{w[3(FjvdA:YsoO-$6PXJ1-CVT='"
    /* w */ "KS<'    \"1LLZkP.!   #;caQm[4%*+&%@idEjb8.DJ8,Di`<fd>=_jP8KjY8dfGOms[DWiO6ahR[ig\\RdfA2Zk`a[Vaeoc9+NkpgNHcsva5&AiyhC:Zvy]3\"9bt_9.JlrU0!0LWG.&9QVB*"
    /* w */ "JQ<'    '=QH[jO,    -OiXVoY2&,-&2XnTMm`97MM7:`lKElfCJjiIDfkD\?iiNXsrWOjh>9ckZcpoc\\lc83[mhiddjjnZ2.TpukUVmwpQ-+Mp{hFGj|oJ)'Dht]89_uhC&#5NVE,,FVN5#"
    /* w */ "63% )99) %25KG,\"4VV4!+EHMQ2%<aa<$1OKES8+B[\\A*7PC=T@3GQRF3\?Q;6QF=KGHK<GO30LMGN>\?NGMK.+FTRN78ORSD)&\?[^K01N]X<$\"8]eG*,KdY5! 0PY=%'\?XM-  &6;-\"\".:4% "
    /* w */ "34'\"*66*\"'33QT5(=[Z<'4SQZdA0KnmJ/\?cZOcJ8RllR8HcQDaRBXddXBQaE;_ZN[XWZMZ_<5\\d[]LJ[Zc\\51Wki]@\?\\ilW1+MnsZ66[soO,&CksT//TsjC&#6V]C))D]U5\" '47,##,73' "
    /* w */ "PK- /MM/ -KP`Y1 4\\\\4 1Y``Y3'=aa='3Y``Y8;VnnV;8Y`SUGVkmmkVJaa9K^pmUUmpipb)Fl|jDDj|vjR'Em~jBBj~qQ4'Em~jBBj~mE''Em~jBBj~mE''Em~jBBj~mE'%<ZgW99WgZ<%"
    /* w */ "PK- /MM/ -KP`Y1 4\\\\4 1Y`WQ. 4]_:%1V]=:( 4]gK23OU'&$'9VdZB2@D !(9DDP`O2..\",\?TS<Cc`B-#%=_qc@Bhu`=%'Em~jBBj~mE''El{f\?<^ukE''Ejt]9.C_eE'%<W[I0$,DQ<%"
    /* w */ "A:'':A-  ':AUJ++J[D,)7JIUJ+,OldC;OO7@:&,OrrOC[O,+0..FfnOC[O,(\?H63K`MC[O,+M`L36G>\?[O,,OngF.-0\?UH*,OrrO,&:KG5%,OrrO,+JW;%!+JjjJ++JU5  ':NN:'':A-  "
    /* w */ "PK- /NO4$!  `Y1 4^hM4%  WQ. 1WmfI-()=:( )\?ZiR6\?B'&\" \"*EbR<SY !\"\" #=]P>Y`\",5.#\"5KB:Y`%=TH/$'//9WZ'EfcH.\"%4GPE&>`o_:#)EYH/#/Gdd>#*L`E' #/IQ7\"(AP<%"
    /* w */ "LC)!&9OC))CL[O,&8UgO,,O[LC)*IkoO,,O[/,#,OokI**IS   ,OgU8&&8=#,//CO9&!!&')CL5,/'&**&!,O[8  &8II8&,OaF,#*IhhI**IeaC),OrrO,&8UgO,,OrrO,!&9OC))C^^C)"
    /* w */ "I=& ,EJ5$&=IRD' 0TfP.(GW@7% 0Vsb6(GW-2-$,Kjc8(GW,CC0-:T[8'AN0OO=@>IR7'480OOERH>@447+,CCCWH.)1GG-$-2ARA&$9VP0 %7JE0#.PfS0 'DT:#!6bsV0 &=I2  2UaI,"
    /* w */ "@:'!.FF.!':\?PL.#;``:#.MPOT4'BhhB(6VPGV<.GbcH.=XI@XD7LYZM7EX@9VKAQNNQBLU72QRLSBBSLRP1-LZXS99TYZJ,(EbgS33TgbD'$=dnQ./Rnc<#!5ZdF)*IeX3! +BH5$%7I@* "
    /* w */ "A:'':NN:4GTGXV:1JjjJ@`u`drZCTsrOCey`g~q^dxrOCaiL[uxuw|rOC\\V4@_v}|{rQF\\O,/Qszmin`XcO,,OruXOiurnO,,OrrOCg~~rO,,OrrO=Xr{rO,+JjjJ19VmjJ+':NN:'':NN:'"
    /* w */ "PK- /Pd_F7KP`Y1 4`{tR>Y`WQ. 4`{tR>Y`=:( 4`{tR>Y`(.24@YnpR>Y`%9U`YKTgTAZ`'Dk{hCDd`Seb'Em~jA>aomp^'Em~j@4LgpcI'Em~j\?(3SdM0'Em~j>#*L`E'%<ZgW7\"(AP<%"
    /* w */ "GTG4:NN:'':A`u`@JjjJ++JUg~gCOrsT44T\\g~gCOrxdQQd`[uiOXu|wrrwe@_njny{|}}|d/Qr{|uimzzmR,Or|wbKXuuX7,OrxdF6OrrO,,OrsT2.OrrO,+JjjJ++JjjJ+':NN:'':NN:'"
    /* w */ "JQ;,9OO9,;QJakJ3GjjH4KkagrN8OqtV>Prg]kO@Yv{fKSqfE\\PKgzzkPSiZ5SUVmqjdTT\\E2Udhl\\S^^\\T52ZtwhHB]jhV22\\x{c=;`vtZ20Vuy_8:azx\\2*GemU27\\sqW0$2GO\?*.FUTC+"
    /* w */ "@A-'6FE2&0B\?[^:/KhcC-@]SbiB5VupK4JdPVeH=[rnQ;P_BF`RJ^hdTFY]9=`a\\c\\[YTc\\59`ljdSWehlX25]rraIRmwoP-0Wtu[<FjziD'+LorQ1:`vc9#%<]aD(0QgW2!!,\?B1$':F=* "
    /* w */ "AA-%2EE2&/B@X[:,DddC-\?\\S[eD5RrpN5IcQReM>YqoT=QaFHdUG\\jiYEW`@>a^R]\\_]N\\]:6\\g`]NS`[cY31Wnl^BHckjS.-Ppu]9<avnN+)InvX24ZvkE'&\?bgJ+-Mg[8##0DG5%&8F>+!"
    /* w */ "-31)#!! #+1-BTN7&&*%(<LA\?\\W7'5@1'<O\?0PU6*EV>)6B1(FW>2NaK28;*#;WK=P`T@=4$!2RXJGSZPD1! +IaU<B\\^G-  %>`X54WaC(  !4RM.+JU9#   *;8'%6>-    #'&\"!&(#  "
    /* w */ "9A</%!   $04Qf\\@+&'%!)FOJgeB(-<7&,O[4U_>%5TL.+FP,O`D*:]Y8)26)CWO\?AVZE,#$#,B]`OESV8#!  8dt[>OdN2%  8du[=Ic\\@(  8`fH17HH7&  3PK0$%))%!  (40$      "
    /* w */ "/43,$   \")1/H[XB)$)&'9NGIkjG+0@8+<TG:bjH.\?YM1:L90VkT:Lj^>@H2)IjaJWpiPJB+$=dm^[fmeT:%!3XriSSjqV2! *KmeB\?bnO,  %>_W42T`C'  \"0F@*)>G4#   $+)#\"(+%! "
    /* w */ "PK-      -KP`Y1      1Y`WQ.      1Y`=:(      1Y`(./)&--$ -MR%9L\?7JI. %24'DbZRd[3 !\"\"'Ejsnn\\:*($!'Em~u`RMLD1#'EkuaD@Wh`@&'Ee_C--C_eE'%<QD,\"\",DQ<%"
    /* w */ "D:%      0JEXL+      7WKa[2!$'&\"\";XG`b7$2@9''F^GS]8+FZQ4/P^AIX84S^X\?6QU5G[CAUPNF=QO0D_YTQ\?HSLXR0:[g`J2B[`bN,2Wpd>'7YogA%/To^4 -Ooc7 *DTD* %:TO0 "
    /* w */ "GG.!     ,EHV[8\"    !4ZZR_\?%$**$#:_XK_F*0FH2(@_QD_M2@acE0F_L=^T;KcdO;N`D8\\YFRVUSHX^<3X_SVGEUWb[5/SfaU97ScjW1+MkkP/-MjoQ-'EhhF('CgkI*$6OO5##3NQ9%"
    /* w */ "IK2\"    \"3KGZa>$    %@`VWfE($++%)HdROdK-3II30OcIGdR7GfeF9WdC@cZCTlkRD^d>9abQ[``YOda84]i_^OP]]g[31Xnk\\\?B_kkS.-RqrV35ZtmJ*)HjlJ*,NmgA&%8PP8%&:QN5#"
    /* w */ "HO:&    %7NHWfK*    )Hg[QiR.'11'-PlYIgW37TU94VjPCf]=HlmJ=[hF=edIUqrWHae\?7aiW_kk`Vfb92[mgf\\[fgl\\4/TqugIHfurW0+Nqyb;:ayqO,'DhpT10SpiE(#5MR>((>RN6$"
    /* x */ "BYQ8*#-HZa\\BC][K=09[mj^B/>Pb]GJglQ9+#-Inq]XaY<% !)FmzscH4)\"  'Em~~j\?&\"   'Em~~lF-&! )6Ppwl_O\?/# ;TgviGC\\]>% GelfQ03ZfO9+Li_B0%-J\\b]BBXK-  (9IY[B"
    /* x */ "5PT>+#\"'7RS84Q_U>)':Sg]9):RdY=<WjeM0\"*Ceo`^nmS8' #4Rktto[;'!  ':XtvaD,!   (;Wpr_C+! !&8VhihhY;'\"'8RkjTQekX\?*2QfiU85Phn[8;aiS9'&6QmhA8TR7&\"\"&7SV:"
    /* x */ "BXVA*$-BVR8&C_iV7+=Zna<%3LfeLATjkS1\"&:[mgcmlT9& !-Jftxt^<'!  &9Wr{rU3#   %8UoysZ7$  \".JenoqdB(! -Cbm_WekV9' \?\\lbE:NhkW9(LhgN1(8VonV:DXO9(\"*>VaX@"
    /* x */ "6NR<'!!%6NR;2M]Q7%#2K\\Q7%3KZN50EYP7' $4O\\QLZZ>'! !';WfgaL0\"   \"/Nmr\\<&    &8Ukn\\\?(!  #1Ma]Y^S8&!!(@\\]E<MZM5%&7OYH/'5NZI/5OXH1$!'=ZZ<;PJ2$  \".GQ="
    /* x */ "4OV@)! (\?VP5/MeZ:%%8YfO0$5TdP43PdU6$ %:YbQQb[<&   )CallbE*!   \"4XttY4#    $9\\st\\9$   \"0OeeeeN0\" !+Fb]EF^bF+!'>]bF,,Gc]>'6VeP0\"\"1QfW7<TQ7$  %8RU<"
    /* x */ "PdgV54VgeQ0 `{~nNMm~|b6 ]w|xnnx}x_5 Kcs}~~}udL/ .Cg|~~}iD.%  6b|~~}e7    6b|~~}e7   .CgwppxiD.% KcsnQPnudL/ ^w|i=7XmteD/`{~h:(6NmufMPdgV4!\"5VfcO"
    /* x */ "$4IRG22GRRRE&AeteHHetqiS'Em~vffv~t\\@%=`uzzzzuaA*\",Baw~~w`B,\" !0Tt~~tT0!  !0Tt~~tT0! \",Baw~~w`B,\"*AauzzzzuaA*@\\t~vffv~t\\@SjqteHHetqiSERRRG22GRRRE"
    /* x */ "B]geQ0(9IY[BB_pxf>6M^ifH+:SpmQNemdU= 'Emtccts[C1 'Em{uu{oL0& 'Em~~~~mE'  'Em~~~~mE' +:SqwllwqS9+B_pxiGGixp_BNpuiQ00RiupNNmbC0%%1DbmNBXK-    -KXB"
    /* x */ "E_gW7$';XdZBRt~j>->XooY>JjylH@^su_<)7Pjqa_s~wY1 %7Yquw{wiL-  -Miw}|jL4&  -Miw}|jL4& %7Yquw{wiO2#7Pjq`_s~ydF/KjylH@^sxp[@Rt~j>->WqykKE_gW7$';Yf]D"
    /* x */ "6M`dX@-6RceS8Ur|rYCLjwpW+Dgzzpcgvs\\A\"0Lhx|yz|mK/ #1Nm|~}w_<&  'Di|~|nN.!  *Ko}~|nN.! #5Xu~~}w_<&\"0Mjz|yz|nO41IhxtjaettfMNixvaH;D`uxaQcf^G.$-F_gU"
    /* x */ "G^bS8'(9Sb]FHiwoR54QnwgG7VqzjPOhzqT5'<`wxpoxw`<& *Edx~}xeF+  \"0Rs~~tU2\"  #2Tt~~uW4#  +Ggy}}yiK-!*AcxxnmwyfC+AavygLLfyvcBRszjK11LjzuUJaaN2$$3MabL"
    /* x */ "J^^L2%-F\\aT;KjufF4B`usY89Zst_Q]qtaB**DevtptwfE+\"\"/Ll{}|pQ0!  $:az~zhF)   $:az~{lK,! #0Mlz{{uZ7$!0KhvrjnuiK/#Ggwr[HRjscD,Yuu`@.9Zss_ANaZC,#+C[b[G"
    /* x */ "9R\\Q9&#1J[W@7ZrnR3.Ihs`>*FhwhJFaulL-#1PnuherqV5$ $7Ztzyva=&!  *Im}~tS0!  !,Mo}}uW3\"  &=`vwvwgD)!$6Vrr`^pt];&0OmvbB\?]uqU4ActiI-+FguhGBX\\K2##0I[ZF"
    /* x */ "0Q]E*  *E]Q05bt]A88>P_Q05bysjgg`N<0%0Qgr{~~qM+  %0\?Yt~~qM+    +Mq~~qM+    +Mq~~qM+  %0<N`lxtY\?0%0Q_P>Il{rgQ05bqQ-2Ujsyb55bqQ-&2A]tb50Q]E*  *E]Q0"
    /* x */ " %<XQ0  -KXB 'EliG88DbmN 'EmwlggkupN %<[ny~~zp_B \")5Mn~~qS9+   \"<i~~mE'    \"<i~~mE'  \")4F\\lwqS9+ %<YXBGixp_B+:Sob50RiupNB_pxb5%1DbmNB]geQ0  -KXB"
    /* x */ "0Q]E*  *E]Q00Q]E*&2>P_Q0%04,#2U`N<0%  #+4IlqM+    (A]lxqM+    +Mq~~qM+    +Mq~~qM+  %0<N`gg]A(  0Q_P>884+#  5bqQ-  #,40%5bqQ-  *E]Q00Q]E*  *E]Q0"
    /* x */ "8RL1#!$1HYP4\?ffH0$*D\\_K08Zi_I7>[fN1$)=Ugg\\_ngC' !(>`twtjS5#  \"4Vs|rV8'   !0Qp|rV8'  !':[rwtjS5# )=Vll^_nhF*\"8ZmhS:>]jU:(\?fhN5&-LfgR38RM2$!';R^R5"
    /* x */ "BXK-  ,FL:+$BZT\?3,5PU\?,$+8J]YE@MK7&! 'ChmZOH=.#  &>_mo`@+%!  &>_rzi<\"    'Ciz}i<\"   $,B^ih\\E4)\" -8=\?>:BYY<% 8IB0&\"2XcM8+G_Q1\"!+CT_\\BBXK-  &3BVZB"
    /* x */ "9OJ3$!\"-CN>*7U`L1$)@YX='*B]_C.:T[F-\"#/I_XIT^K0#  #3PdhhV7$    '@cvlK,!    'AdulM.\"   %7Rbce[>'! $4O^OAM^R7% /J`V9(4O^M2#<\\_C*!&;ZaJ0<QI0\" !,EXO6"
    /* x */ ">WaU9%'=XbX>;]upS68Wsu]:+HkxjTVmxhF*#3UrxpqxoQ1\" &=`w||u[8%  !.Pr~}pL,!  \"1Ts~~rR0\"  )Dgyz{xeA( $8\\uujkwtY6#1PoxeLNhxmL.FhxnN12PpwdAG^bR6$%8Tb\\D"
    /* x */ "UggggW77Wc\\JUlx|wb;;co`J2IlwiR34X[@. 2UecWB>KE-  &2GeqjY>-$    8g~~g8      8g~~g8    &2C[inbE2&  2U[C\?MXbU2 2Ilh:/H^slI2Ulxi=:^szxlUUggW77WggggU"
    /* x */ "HZbfW83IXS=)E^nxg\?7P[P9(.AZmeF<GD3(\"\",B_j\\NF6&  !#0Kdk^D/$    &5Ng`=(\"    &5LcaG1$  !#.G[_a`K/#!\"+;JOJUjaC,\"0ANK<3Ehp[C0Lcf[D0\?iypdLPa_VC08WfdaP"
    /* x */ "9KY`]H2:Q]\\K5EZmgH09Ue^F&+AadF08MSA- !2Wl]ILQ\?+\"  +GfodYH/\"   #3Rpr[='    #/Jfn`E+   !*=KOV_S4\" !(8JF59S^H/#,;MQ=(+JfdJ0EZc[\?(,MlugIK[\\S<'+E\\b_L"
    /* x */ "BT][F-.EUTF18NfjM-+DXQ<*$1NdT4.BJ8'\" #7XaK@G=)!   )D`cUA,\"    \"1Rmb>%      ,KijL-!    %8LXe`A'   #1GG=OeV3\" $-CM:)8ZdJ.$3GYS7'4VndK7<OXO7)4N^]TB"
    /* x */ "GZ`_N74K\\ZL5C\\orZ84Qh^G1+>[m]<5MXC-$!(\?_hUKPE-\"  !,IhndP4#    #6ZtnL,!    \"1SqqT1\"   !)\?VcldF*!  #6PQFUh]<'!'1HVD0>^kV:*<O`_C/>_rlXACU\\V@0>U`_YG"
    /* x */ "BT^^M3-DXZL68MfoU3,Fa\\D/%1OhZ9/ESA+# $8ZfSGND,!   (CckaO4\"    !0RplK+      ,KkoS1\"    $7O]hcF*!  \"0HLAOf]<& $-DSA,6XjU6&5I^^B*2TpjS;>R[WA-3M__WE"
    /* x */ "ERRROJJORK;,Sjqtm^]hj\\D0@\\t~pSO`\\G5)*AaumQGQE.$!\",BaqhYH5%   !0TtzkQ7&   !/Rr|xhJ,  \",>Pct}uV2#!*AVMJf{w^\?.&@\\fL>`{zkXK=SjeG;YqsnheRERJ70BPRRRRE"
    /* x */ "PbegeaQAJ]bPMhw~wgQDVmgM1JgxqXDBT^J1#1KgpdYWRF1#!$4VrwumS3$!  ,No{~tR-    ,Nny{tT0\" !$3QinqqZ9'\"#1EOQPZkgO4$1J]R<9KhugK1Mhn[ECUn|vhMPb`RFGQ_gebP"
    /* x */ "<IMPNE77DJF9=SgqnY=<S[L9+@ayxaB\?SO7)!-MmzoZTR=&  $7YuzsfL/\"   )Fk|{hB&    'Di{|jE(!  \"1NcoytX7%  (\?QLTmznP1\"*;RP:\?axzgG.=Q^Q9=YnrjX\?<HKB46ENPNJ<"
    /* x */ "BQSSRI::IPH7Icpto[@B\\bP94Ol{w]\?AWQ8)#3SqyjTPN9%  %:]wyo_C*!  !*In}ya9#    (Di{{gA&   $5N`nytW6$ \".HSISnzmM/\"1G\\S9AdyyfH1H^fU<D`qsl_HCPPE7<KRSRPC"
    /* x */ "B[ffS3!$6QXB\?\\qze9\"%:UW\?*:Upd9\"$0:5* %;WYC0'%%\"  !(4GWO1!      #;cgH2'!    #;dthQ5#   \"(;Uhra<%   \"*26Fbb@'  \"*43(1UeS9* '>UM0/Qln\\\? (AYP1,E[c[B"
    /* x */ "AYegV7,>U`YA<Xr}i\?-CblX<(:XqhC4GZS9( &9T]ON\\U:&  !&5J[jmS0\"   !$:`xsS0\"   !$9^vrU2#  !&5HTcmY8%  !-JXFE\\]D* (/<Y`\?2J`X;(<O[id@5RmoX<AW_aV86QbcYA"
    /* x */ "9VaN1\"!0IR>(:^p\\6\"!.GP>(/Oh\\;'\"$,/*#(A\\_P=*     #/DZiZ4      #0Lme9!!    #0Jd_\?*#    &7JPOOC.\"   %182>__;$  '/2,$8fmM80'7MJ5%8fwj`R79OK5%2UfdcU9"
    /* x */ " 2UU2  2UU2  8glI88C[U2  8gxlgg[C2&  2Ulx~~g8    &2Il~~g8      8g~~g8      8g~~g8    &2C[lxlI2&  2U[CIlxlU2 2Ilg88g~~lI2Ulxg88g~~xlUUggU22UggggU"
    /* x */ "AY^I+\"2LXM5$9ViX4%6QSA.\"':V\\E/7G=*\" !(@ZZF\?;,\"   \"0OdaP4#    !)Cdr_7\"    !(\?_sf>&!   \",<PchR5%! !(9>:G^cJ.\" '8LD-,Gd\\=+$9S_J+&BgkXF6AXZD*(B\\b\\S@"
    /* x */ "B]geQ00Reg]BNr~|iGGixp_BNr~}wllwqS9+B_pz~~~~mE' +:Sq~~~~mE'  'Em~~~~mE'  'Em~~~~mE' +:Sq~~~~mE' B_pz~~~~mE' Nr~}wllwqS9+Nr~|iGGixp_BB]geQ00Reg]B"
    /* x */ "6Sc]C*(\?[dV:1Rpu];8WtsW4$8[tnWTkvb\?& (CfvqpvjI,! \".Nn{|rT2\"   $=d{|iC'    'Ci|}mH*!  #6Ysyyu^;% \"/NmtgerqT2\")DgvgIFbvkJ,:]uqQ1.Lnwc\?@ZcV9%#5Rc\\C"
    /* x */ "0Q]E*  *E]Q05bqQ-  -Qqb55bqQ-  -Qqb50Q_P>88>P_Q0%0<N`gg`N<0%  +Mq~~qM+    +Mq~~qM+    +Mq~~qM+    +Mq~~qM+  %0<N`gg`N<0%0Q_P>88>P_Q00Q]E*  *E]Q0"
    /* x */ ".F]`K/$1K`\\B-Ghua=-@bvkH$4RmkPBUmoZ; &:[oibko\\\?* !+HhwxudD*!  $9[v}tX6$   $6Xt}u[9%  !*DdtwviK.\" &;[nh`iqaC,&7SmjN>Okr]<7Rkq[9):^vlH=Vb[C+\"-H_\\B"
    /* x */ ">W_M1\"#4P`V<9[siG,-KlrY7)Cfs`CEbsb@'\"/NmqcdqiI,! $6XrxxpS2\"   )Gl}|iB&   !+Kn|{lG*!  &=_sqqr]:% #5VpkUWmoS2\".MlqV8:ZrjI,Betb>')Cftb\?E]]F,!\"/K_\\D"
    /* x */ "  (A]U2*E]Q0  (A][C>P_Q0  #+4C[`N<0%     8gqM+       8gqM+       8gqM+       8gqM+    #+4C[`N<0%  (A][C>P_Q0%0<N`U2*E]Q00Q_P>2&#,40%0Q]E*       "
    /* x */ "!$&$!\"%1JUA)%3>7')<IQQ=()AUL7=]bH3)\"&7GNQ]smD&  !%.Ffql\\<%    &DmoQ;-\"    &DmoQ;-\"  !%.Ffql\\<%  &7GNQ]smD&  )AUL7=]bH3)\"%3>7')<IQQ>(!#%$!\"%1JUA)"
    /* x */ "(9M]Q0!$6RO0&4Nkb7%/HdZ3!&;\\_C9GVZI- !-CT[_g`E0%  $-Ehwu`8#!   $=hzqW3!   !'@izqW3!   (8Plwt^7\"! !1Pb`]b[C0%#*@`bD6\?NWI-+BXeW3#+CbZ3.IXUC+!$6RO0"
    /* x */ "!$)(#  /QW:$#1E@*  5aiC&$6NI-&2BXX:$!)34.:X\\F4)!  !/E[ri=#    \":`u{i=#    \":`u{i=#    !/E[ri=#  !)34.:X\\F4)!$6NI-&2BXX:$#1E@*  5aiC&!$)(#  /QW:$"
    /* x */ ")@QD,!\"/GQ\?('\?[Z=')C^Y;%\".I^Q79U`G+! #4R_TT_Q3#   '>]lkZ<&    \"1SrqP.!    #4VrpR1\"   !*Faig]A)!  %:W^ML]V9% #2O^K12M_O2#,H_U7%%8W`G,0KT\?)!!)@TJ0"
    /* x */ "0K^U:&%:V^L0-JimQ22QmiH,#3SldKJeoU3# %<^nhhpb@'  !+IjwxkK-\"   $:`yya:$    &>dzzd>%   #2RnwxoS2\"  *FfnbeqhF* %9[o`DFbq\\9%2QljK./LkmQ17S_Q5$$6S`R6"
    /* x */ ".BYd_H18RZO>-B_qiJ06NUK;$1L^T<*(.0-( ':KNH9)!    \"*9TbS7%     !-Jd_C)      %5O^P2\"     !&5LUE0$     !%1ESJ0\".32,$!%9ZbI1M]YH.\"(BesiOQb^K0\"*A[edR"
    /* x */ "1I[aV<*3JWO:+\?[nb\?*6OWE1\")\?^cH4=J\?,# !,G`^POF/\"   #2PiiV;&     &AgqU3#    !'@ao]='    $2FS_fS4#  \"-\?E<C_cF*!\"+>G;).LdZ=(0DVQ8&)CbkY::NVM8')>T_YB"
    /* x */ "2GWZL5*9NRC.+@_mX6(;UR;(!+Ge_>0AL:'! \"0PeWHJ>)!   $:\\k_F-!     ,NnjE(     \".KgnV3#    (<LRafJ,!  #4GA5Gd_=% $1DD0$1ThT3$6JUD*\"-LjgM5>OQA+#.EXZP>"
    /* x */ "M`dgg[B5F\\aNGcu}}mH7NifI.Ecw}mOANXH/#-Eexuh`VA-# \".LixyoT1\"   $6Us{pQ.    $3Pn{v]:&! \"-EXgv|nP3$#-@QPOcvwcC*/FWP;5MlzqU5HejR3/Km{yiKNa^K2/H_feaN"
    /* x */ "2J\\a^M3/GWO;,GhytY64S`J1\"2UsxbBAUN2# &>bwq^VM7%! !,Kmyr\\='!   #8]xx^9$    \"2Wu{kH+!  !*A[kvv^;&  &;RRPexqR1!$3LQ;3OozgC(5L[J,)Ehys[<@RTB)(\?V``YD"
    /* x */ ";OY[XH35LVJ47SmwqT5;[cK0&<_xw]@GYM3$ )Gkzo_ZM3#  \"2Ut{t`<%    %\?e{z`8\"    #8^w{kG)   !,F^jvx_:$ !*BTNLeyrR0\"+AYR62Rs{hF,@[dL--Mmxq]@CTTB+,EW[ZUC"
    /* x */ "7GNG1#!&2DRC4H\\Z<'#/FUUA&5Q\\I73C^[A/ (:LUWVao\\6$ \"&9]rtqfM.!   4`{|jL4&  !#8b{|jL4&  $,A`rtqgN1# *\?PSRT`pbA,)9SZA00B^bQ:>T^S5\"!,@U\\HBUQA-\" \"*\?QD"
    /* x */ "S`Q:& \",DTF0`sfE)!,C`hN1RkjQ3);^ocC)=YmgO<HggK1#*B`oiUT^O2$!\"-Dbsm`P:'  \"-DbvviS:'  '\?_opjheO2$!.LigTLXlgK1#=YhS5.@_oeJ1TnlL*!,C_ohMQc[A( \",D\\bP"
    /* y */ ",EF/\" \".FTD*0RY=& $8UZA(,J[J.\"*CXK0#&9RS:)8TX='!\",EXI8H^P1\"  $7TYOWZA(   !,HagaM1\"    %;\\n^=&     #4VgQ0\"   !$*>Y\\@'    &4CT]K0\"    )>OUK5%     "
    /* y */ "-G\\T8$ '>VP2)CcgH*\"0Rk[5\"1SiV4'<`hL- )EdaA1Hf]:% $5UeR@UfN-! !)CbbVa_\?&   \"4WmmfO0\"    +Kkua=%     (BenT0!   \"&1LfcC(   !):NaeO2#   !.DW\\N5%!   "
    /* y */ "+FP:%  %9OF+)F^M.!!,L^G)#5VZ;$#9YW7# )F]L-+H]H*! #6VX<:VW8#   )F\\RQ\\I+!   #6VffY9$     *HikK,!     %@c_:$    \"%/J_L,!   \",<L[T8$    #3IUO;(     "
    /* y */ "2M_Y>'\"-G^W9-IioS2&9^ue=#6[qc@/EiqV3!,KkoS\?SnfC) %;^rhZfqY4\" !.MmvrunM,   %<ax|xc\?&   !0Rq|rS1\"    )EhwfA'   \"&1IhpW4\"   '9NbncD*!  !*AV`\\H0#   "
    /* y */ "2Q\\F+!'<W^J.5^q[6$0RojI+.QngF-;aq[8$'@cpX=JklJ+!\"0QnhU^o`:$  &\?crmolO.!  \"1Sqzvb\?&    (CgzrS1\"    $;bvgA'   \"(2IiqW3\"   (=Ren`A(    *CX`XA+\"    "
    /* y */ "4RaQ3\"\"3QaR42XsjF)(CitY4(FktX42TrmI*#6[uhEBcva:$ *Hlr\\YoqP.! #7]trpue>%   +Jn{|tU1!   $:`y|kE(    !0Ttw\\7#   $,;YsmJ+!  !.H\\koY6#   !1M_`T<'    "
    /* y */ "/KXP@* \"4SQ1-EXbU2!\";ea6$+@ca7!\"9`\\4 !6_a7\"&7OJ. !/LM0*:A=3&  %030=YV6$!  !\".F]pb6!     5^uv`6!     7fucK/    !$<gjE-%    %0Hle7      &4G\\T2    "
    /* y */ ".K_U7$\"2P`P1+JlmJ+'AgqT0#8_r[60PohB' -NnhG@_r[4\" $<bo[UklI*  !.Pnnkq_9#   %\?dwyoO-    !2Vuze\?%    !,NptU1!  !%-<XpgC(   \"0H^ljP1\"   #2L^^N5%    "
    /* y */ "4P``VC/7P[O40KfmZ>,2FOF0$3SdI,$,64+$ *HZG-&2@7&  %7IOC/2@7%  !&7W_F84,#    0UkdL1#!    +D]gS/      &4DNB*   $),/7:4+#   0FOOOC,     4O[YTD,     "
    /* y */ ".H[ZF.'6OWG-(@_eH+%6RV>(!,L`K,$6LC+! %;ZX8,\?J7$  !-L]I;HC,!   %<[\\QL8$    !0PhbH-!     'Bc`=%      #9VO0!   \"&')=N=&    (8@BJF/\"    )=LOH7%     "
    /* y */ "@XdeS5%1JZS>9Yt{c:&2S`L4(Dk{g=%/JL2$!6]wlG,0<4%  +Hgp[C>5'   #3Tqm\\K5$    (EhueF+!    $4Tnc;#   \"\"\"'\?\\U2!   &++-=K>(    (9ELPD.\"    &9OXQ9&     "
    /* y */ "7Qbe\\C*-GXN6/Lm{kF)+GXF.#7]voL,-EI2\"!*Imv^;9K@(  #7^wmSLJ4\"   +Knwk\\C)    #9`wv]8#    !,LnoN-    \"\"%;^_=%   $-0*8SL/!   (>LFIN;&    '<PSM@+!    "
    /* y */ "0Q]E*  *E]Q05bqQ-  *E]Q05bqQ-  #,40%5bqQ-       5bqQ-       0Q]E*       %04,#         #+42&       (A]U2       +Mqg8       +Mqg8       (A]U2     "
    /* y */ " (BZO/       *JgZ2       &:ME,       \"(.263(!      #7X[B0(\"    #<dn\\J7%    \"2KUQI7%    !%,00.'\"    !%,,%!    !$(5GE/\"    %3BJME/\"    &:NJ8,%!   "
    /* y */ "%8KB+! '<K<&#5QR7$!.LV=%!)DWE*%9SM1\" #7TR5-FT\?(! !,IXB;QO2\"   %:TSNUC)    !-I_aQ6#     %<_eG*!     \"7YZ:$    !#+BVI-!   !'4ESN6$    !+@OK8'!    "
    /* y */ "&<VV;&#4PW@($:]iM,(CedA&!,MhY5/OhW4\" %>bcC<[eH*! !2UgUPd]9#   )EdhfhP.!   #6YqtcA'     +KntW3\"     (FjjH*!   \"(6Sk\\7#    )>UfcF*!   !+DXZH/\"    "
    /* y */ "*BXZF/%0FP@*%9XdL.#/GK7% 'B[O0$1B:'  \"2RY=,:B1\"   (D\\N<A;)!   \"5T]RF2#     )Ea_C*      \"6VW8$      !1HD,!   \"%%'7C5$    '5<=B<*!    )<II\?/#     "
    /* y */ ",G]d\\B*.HWH-'@bwlI+.KXB)!-NnpQ02KI0\" %;_scCAN\?'  !,Kmq_TH1\"   $9_ur^=&    !,LmrV2\"     $;]cD(   !!!\"4QP3\"   %+))<N@(    +\?CBJG1#    +BONF4%     "
    /* y */ "0N_N0!!1O_N/.Pof\?%%\?foP-%>dmN-,Mne>%!/Rm^:9\\nT0! &\?eiNLgfA&  !1UldbkX2!   'BerrgE(    !3Yuv\\6\"     .RrnK+   !'.>]q]8#   %7O`leF*    &;U`ZF.\"    "
    /* z */ "$.E\\dddefdZ@$.EZaadntp^A\"'.467BZh\\D1!\"\"\"$-@ZbN4& !!\"-D[g^C+\"   '=[kaK3$   !+IhfJ1%!  \")9R_O3#!!! &<TXG2%!\"$#*9UjaE74577.\?[owqe`__a[BA[efedcccc[B"
    /* z */ "7S_^]^_ccYD,5PZXWW]lraD+(24129H^cL1$!\"\"!)>TZL4$    %8XgU8&!   #/JfbC*!   \"+@W\\H.\"   \")=TWB-\" !! +@SXF-! \"'($9\\hXB4114>=.Ajvi^YXX[aX99Xeba````aU8"
    /* z */ "3LXYYYY]bcS6/AJJJKO]ooW6#'***/>Xj_B+   !$6TjgM/#   &7RjkR7%  \"(9TfeQ6'!  &:UhcJ2&!  \"/MgeL0#    +C]dO4$     9Zj]C0****'#\?gseTLKJJJA/8Wc_[YYYYXL3"
    /* z */ "<XfggggggfY=>]klllmqwva>-<CCCCIXgcH.\"%&&&,:PXH0#    %5KQC/#   !&4JQA,\"   !'8LP>*\"    $5NUB)!    #2L[N5(&&&%\"0LeeUGCCCC>/Aewvpmllll`A>[gggggggg[>"
    /* z */ "1N_bbbbcdfW80K[]]]_frxd<%-2333:OfkR1     %8VcR7&    %6RbS7%!   %6SaR7%    %6P`S7%    $4QaR7%    $2LaX:&     .KdfQ<4333/';avrf_]]]]Q58WfdcbbbbbU7"
    /* z */ "+CV[[[\\]aeW9)<LPPPR\\nwc<\"'+,-.6NikP0    !)\?]hT6$    '<[iX9&   !&:Xi[=(!   &9Wi\\>)!   $6Ti_A)!   #2Of`D+\"    -KghP8-+++)$:`um[PNNNNE19Wda][ZZZZO6"
    /* z */ "9Q]_``cfgg^D6KVXY^ky~~sP',016E`v~}nL   $5Qkz}v`>  #2Nkz}zhI. #1Lhy}yjN2$#0Khy}zjN3$ ,Dbw}zlP3$  9Xq|yjQ6%   Fhy~u\\C510/)Nq}~xi[XXXQ=D^ggfb`___XA"
    /* z */ "C]gggggggg]CC]ggilqy|zmL+488>J\\rzq`B  \"%1H_qr`I3 !&0FdsqbG0% #0F_suaI2# !(BcsvgF.%! *=YtxiQ2\"   >]rznN4&!   Mp}|lM;8884+Os~}wmgggg]CC]gggggggg]C"
    /* z */ "A\\gggggge^O9Hkxxxz|~|t_@:Q[[\\ds}|pU7(/24<RmyqZ<(  !,C_rnV:'! \"*\?]qoX:'  !*>Zoo[\?*!  *\?[oq]\?+#   ;[rwkS=321.'Fk|zqe][ZYP:Jo~}{yxxxwjHA\\gggggggg\\@"
    /* z */ "9Ueggggggg`H=^oqqrv{~~vV1CLMNTdu}}qP$(++2Dau|u_\?   &9Wozv`B+ !&8Vozv`@*!!'9Wpzu_\?)! ':Wpzu`@(!  7Vp{zjM5,+*&Kl{~zkYOMMI:Tu~~}xsqqqjOH`gggggggg`H"
    /* z */ "<Yfggggggg]CDj{|||}~~~rN:Ubbbgs|~{jF(167<Ok{|oS4  !':Ys{pU6%  &:YrzpV8& !&9XrzpV8%  &9Wq{qW8&   5Up|ziM:541)Gk|~{qfa``V>Or~~}|{{{{oMC^gggggggg^C"
    /* z */ "0Qegggggf`K-0QegghkmmfN.%0788;CJLF8'     (9A:1)#    \"1MQ<*#!  #,7CNJ6%    (A]Y=-'\"  $.;M]Q0     .M\\O=0%     4`s]A88764-$5bysjggea[I-0Qeggggea[I-"
    /* z */ "(31% %5J[aQ1'1/% )A\\hcO0\"%$!!0Pe[A/%  !#*@`kP/!   \"+<ThdG+    $3L__M7&    )@\\^G0&\"  $,;Q\\M0!    .I\\\\K3$  \"\"!6`tgN:44584(8e{vlc```bS22SffedccccR2"
    /* z */ "B]gggggggg]BB]ggny~~~~rN+489Mn~~~~rN   \"<i~~zp_B   \"<i~~qS9+ \")5Mn~~mE'  %<[ny~~mE'  'Em~~~~qS9+ 'Em~~~~zp_B+:Sq~~~~~~rNB_pz~~~~~~rNB]gggggggg]B"
    /* z */ " .Ncgggge]M9 4_z~~~~|udG 0Rimov|}wgH '7BEOgy|nT: !$(2Hgxt^<( !\".GbtsbI.! $1HewziJ2% !.Kgw}v]<)#!*\?ax}}taK=3*<Vn{~~{tmcR<Kjx}~~~~}xjKE]fggggggf]E"
    /* z */ "7UegggggggZ><atuvvy|~}mG2IUVV\\jx}ze@%,/04EavzlO1   $2OkwmR4$  $2MiulR5%  $3NiukP4%  $3PkvkP3$   1Olyu^B3/.,&\?ez}vgYTTTL6Gm}~|xvuuugD>[gggggggg[>"
    /* z */ "UggggggggU2 gxlgglx~~g8 glI88Il~~g8 UU2  8gxlU2 22&  8glI2&    &2C[U2      2U[C2&    &2C[U2  &22 2U[C2&  2UU2IllI8888IlgUlxxlgggglxgUggggggggggU"
    /* z */ ";TXSQQRV_cV9C[RA>>BSkqX6;J9'#&6Ti^\?(-3*!\"/LgcE+!##\"\"+FehL/\"   !(@`jS4$    &;[jW8%!   $5Uj^<& \"%$#1NhbC)! (42.IfhM1%$$1GB@cthOA>>\?JYJ@[d^URRRRVUB"
    /* z */ "2D[ggggggggU8I]gglx~~xlU8=:88Il~~lI222&\"&>izr[4 &&\"&2Imr[D,    ,D[rmI2&    4[rzi>&\"  &2IlxlU2&22 2UlxlI2&2UU2Il~~lI88IlgUlx~~xlgglxgUggggggggggU"
    /* z */ "B]gggggggg]BB]ggmuz}zp_B+489IcszqS9+   \"8^rviC'    \";ewsb\?&  \")5MnvcO6$  %<[nymI1'\" \"+Hn{wb9&.3+'2NovhS4.KXB2E\\svhXDEbmNDcsz{wrkkupNB]gggggggg]B"
    /* z */ "%2GX__adffZ\?$1CRVYcpzziF\"&,/08Nhwu`\? !!!#4UpwkP4   $3MjxqW:( !$3Niwr\\\?)! #1KhywcC-#  &=^u{pS3$\"!#/Kjyt]\?)#%$.Eau{lP:346/>_t||raXWYT>>Yeggd`___V="
    /* z */ "FX^^]_cfgfcPQc`XT\\mz~yjMJQB31BbxyjN3::+#+GhynO2$'&#*A`vyb<%   (A_tzpR0! !';]u{rX:&  %8Wr|u]='#&'+Il|ydC*!':>8Yu~u[=0.8TWOlz~xhYTTZkbPcfgeb^]]_bT"
    /* z */ "I[UNMOVbggcNScM;9AYt~~wYEL5#%:_x~zjI.1(#0Qr~|nP2\"\"\"-Ij{~uY6#  (Bey~xcA'  #7[v~ziH-\" #1Po|}pP0\"\"\",Jkz~w]8$\"*.>bx~yeC)!&8BRr}~u\\C:9=OQMcggbVONNPUK"
    /* z */ "EY[YYZ^dggbMN`ULKQcv~}rRFM8+.@^w~wa\?56)$2Om{ygF+%%#-Iiz{lM/\" !)@bw|qT4$  &:Zt|u];&  \"1Ro|zfE*\"%&,Giz{mN0\"%37@bw}v]>-*3HJSs}~vbPKKR_UMbggd^ZYY[\\L"
    /* z */ "     2UaJ,       4\\iO.       +@G9'    !#$&()&\"    &4>9(       -MeX3     (0=TgX3     ;SXLC9(     GkkG+$!!$(($IonF'  #1CD2IonF'  &AbcC\?[Z=&  &=[[>"
    /* z */ "1LZYWWX\\cdT87UZNIIO`ssY64IB/),<Zm`@)+6/#\"-IeaD+\"#%#\"*CagL.\"   !(>]iU5$    $8YiX9&!   #1Oh]=' \"&%\".IdcE*!!*73+DdmW9+)+;NB:^ur]NIIKX`I<Yeb\\XXXX\\X@"
    /* z */ "5Qbfffffgg\\@5Sfiijnw|}nI)6\?@@FWnzxb\?!#%%(9XrwhI.   $3OmwjM0#  $3PkwkN2$  #1NkwkO2#  #/LiwmO2$   .HgwqX9)&%%\"\?bxznXFAAA</Jo}|wojiii_CA]ggffffff\\A"
    /* z */ "&2HZ_`be`J0$%0DUX[fssX4$\"%,13=TijN.!  !\"(<ZgY>(    %5QjfG.#  !\"-Jgq\\8%!  #-BaqdG,!   )A^ohI/#\"#\"\"1RmpY6#!'-)*\?_smV<12;A7<Zqyuh\\XY^\\D\?Ydfeb`__`Y@"
    /* z */ "3RdggggggcO05Xmpppt{~x\\4+=HJJQbv|pP.\"&)*/CbvtZ9%   %8Wqt^='   $5Tota@)!  #3QmubB*!  #2OlueD+!   /LkxnQ6+))(%Afz{mXLJJJE5Lp~}xrppppfHC]gggggggg]C"
    /* z */ "\"+>PWXXZ_cT5!(5CHIKTfsa9 !$')*1E\\cO0     &8S\\L4&    $4PbU7%    \"/Ja^D+!   \"+B\\^H1$   !*>V]H0$!   %9T^L2#    $1K`Y\?.)))&\".HblaQJIIH>,1M_a]YXXXWI0"
    /* z */ ",AQTUUV[b^G.(7ACCDJ]pjK-\"%&&&)9VfV9%    \".H]W<(!   \",D^\\A)!   \",C]cL/\"   !*B]eQ5%   !'<ZgU7%!   $4PbU:&     -I`[A.'&&&&#9]n`MEDDDD=.8Vb\\WUUUUUJ4"
    /* z */ "(\?U^^^_ac[B)';NVVVZhsgE)\"(-/02@[iT4#    !+E`[;&    !(\?Y\\D*!    &;W]E-\"    %6R_K/\"    #3P_M2#    !,H`W7$     )@^eO80///,%4XpnaXVVVVI14Scc`_^^^^O3"
    /* z */ " '@\\gggggfS3 )Givwx{}|e9 &9OWZ`kw|e9 \"'.08LbqoV3   \"(:XjeP7&   (;VieL2$   !.OhdL2$!  #,A`hO4%   %1HcsfG41/,%/Lgx|p_WWVH/7`x}~{xvvu_73SfggggggfS3"
    /* z */ "/EV]``befeT5-APVXZfw}x_8$).04=TqyjO0   \"-E_toS9'  \"*\?_qp]<'\"  '9Toq[A+!  \"0LgtfC,#  \")AcsnV3\"   )>Zss[\?)    5WpzoQ;311-&=ez}udZXXXL37Vffea```_Q6"
    /* z */ ".I_fffggfW;%.Kdkknu||iB'&3\?BDOfxx_;$!#%'0HgviJ-\"  !(=]rlP2#   %8XqpU6$   #1Omt^;&   \"-GfseD*!   (AbumP4(&&$!2VtzlTFCCB9)8bz|wolkkjW53SeggffffeS3"
    /* z */ "3MRJHIN[cY<&8OH847Igs^:$1=0\"!,LjgF+!'+&!'@blR1\" !\"!#6Yn\\9$    !-MkgD(     'AdmQ0\"  ! $6Yn^:$ \"'(!.NkeD(  '55(BdlO/! \"1E>7[sjL8558IUA:Wc\\PIIILTR:"
    /* z */ "8SYTRSW_eZ>'\?YQB>APiua=%7E6&%0KgfH,!*/'!)A`iP0\" \"\"!%9Zm]:%    \"1PidE*!   !+GefK/\"!!! &;^lV4# $+*#2Rj`@' \"-=9.KggL0%$(:NB\?ctgOA\?\?DT]E\?Zd]URRSTZV<"
    /* z */ ")@X\\XZafg`M4,JaXLUjz}pQ2*AM<5Igzyb\?'%03.:Zs{pO/\"!##,Ikzu^=&   &:[tziH-\"  #4Tpzt[8%%%!*Fi{xeF,(55#6Yu}pQ2&2IF+Gj|zgF/0FZM>\\u~zjUJO`gODZdge`ZXZ^ZD"
    /* z */ "8T\\WUYbgf`J.>]YHGXq}|lJ+8K>,4Sr}v[7#,5,(Aez{jF)!#%$2Vt}sU3#  !)Fi{yb>&   $8\\w{mM-\"##!,Ln|v[8$%//%;`x{jF)!-@=1Rq|v[9()<QE@f{}t^ICHYaG@[fgc[UUW]W="
    /* z */ "3N[[[[[]bcR40FPPOOQ]osY4%+-,,.9Sh`B) !  \",G`^D,\"   !*B_bG-\"   !)@[bL0\"   !(>ZcM1#    &:XcP3#    %7TcS5$     3SiaE1,,,,*&BhugWPPPPPI6\?[d`\\[[[[[R;"
    ;

extern const char kPrototypeAspect[] =
    "DDEDEIJILIIIGD\?FFFJII@DDBEGDDDAGFFEDEE>AABDC@ADEDGHGFGB@@FBDFF@D"
    "\?DD2DACA\?\?AAGGGECDBHFGEFEDCDCCHGGGDDEHGEF@AEDCDDCDCHDEGIGGHFBBEE"
    "DDHEHHC\?DFDFEFGFG@CBCCDDEHEGFFIHJJHGHGHGFFILJFI2GGKGIFCFGFFGHDAF"
    "DCFGHIFFCCEEBCCDHEHGFHGDDEEEFEGGG@\?@C\?BBCDCDDCEDEEHHIGIHGAECFFFE"
    "DIJIGHFEDDCEFF<\?CC@DAADEDDEDFBCFFDEGCBDDCDECFEEFEEHIFIHHHGD\?CCDE"
    "FEFDDDHIHHECEFD@@AABFCDFCECFEEGIHIGHGH\?CGFFDJIHHGGDBDDEF<A\?AABC@"
    "AADDDEDDEFJLKLOLONKNNNNQOQQKIHIHILIIPMHEFGGDGJHJHEHKIJIHKMLPKONH"
    "HEEFGHLKLLABCFGIKKMMIHGHIJJHEHKJJMMLGC@G@CCKLHLGHHKKGJIIKHLIIJON"
    "MLMLLHIGKJLNLNLJMNOOQOPOONPHJJDFGGDFDEEGKLFGGNNOHGHEECCEHHFFABDC"
    "HJHIHKLLLDEDHIIJJFIIKLHCAEEEFLIIJHIJKDGCCGCEGGAABCHHJJJEJIKKIKOO"
    "OLMMLEHHOLKJKJOLOONHFFGDDEFEELLOLMMNEFHHJIHMLNMPNOGIIJHGIHHJGIKJ"
    "JLLCEBEEFHJJJIONNLONNOPRSRRQNNMDDDFHDGDIIIKEFFNORFG*3A92<>\?\?2=9C"
    "CCE/;67438:7;=AA>BBCC@BDE=A\?@CFHHIFGLOMCIKLMKMMQRRRHKGEHIJKLEEHL"
    "ORPRIIIDFGADHKHGLKKDICGEKkKOOKJLLLQOQKHIJJORTTSSWUVVVVOOORQHHEIE"
    "JGFGFGGJGFOLOONNNLOOOOEIIJIJIIEJJIJTEGIEHIHHHGHKJMKLBCCEFEGLHJNP"
    "POONOSQNRRRRNKIFDDGEEIIIIJJKEFLPNOOOLOPOPGLKMMJOOLNOMNJIOKLKLMPP"
    "OJDFEGFEDHHGHFFMNIJIIOOHICDJJIJCBGHKHIMLKJMDGGGFEGHGHHJJIDCDEHGK"
    "FGGGJHHIKJKJFIGHGGKKHBA@ABAECBBCFHFIHDCDIIJBCCFCGIFGHLLJIKLKCFHJ"
    "IMMMMNMPQPPPHLLDIGIJIJHKMLKLFGDFIHGMMOQHGIHDEEDDIGHGDFFDHIFFIIHI"
    "JIEBFEEHFHIJIDFFDEFKEJIHJJJqLMKMOHKIHHHIIEHKLKLIKCEIHHQLNMNNOPRO"
    "PQKHMEFDCFEFJKKGMONQPNGIJLMNNGJNMOQPGHHJEFGGGLIMMOPLRRPQRRWTUVQO"
    "RTTVVUUXYYQKHIJJJJJKHILJKSUOQVWVWKLLIIGIKLMHGKNLMOPPPJLIOOGIINJL"
    "XLMOOJSIGHHHJIIJHIIOKKHHGFKJJGHKILJJIOOKOOLOMMEGGHEIHGHMLKJLLOKL"
    "QOONLKMOROQOOQOSSRQPPPJIOJKHKKMJKJKOMNMMOMNGBGDFIIKHJKJJIEJKJJJJ"
    "OOLMMOADBCDECFFJHHBBDEEFGHDDGJHJJDFADEB\?>\?AAAEEHGEGIFJKGIJJIGKIL"
    "KKOLIIJKONONJODHHHJHJILKKBGBFBDEGGHHIIIKADGBECHFJHH@EBEEFFFGGEDE"
    "FFJHJBJCDEBDAE;\?\?\?\?>CBBAEGJKJKKOLMLKKKOOOOOMLNMOEGHHIJIOKMKOJONL"
    "KJKOPONJOJOKHKJMKKKMLLGBIDEGFGEHGGJEIIIIIIJI<<;C<==BA@8:>>=B>CA:"
    "@B;\?:67<\?DFDC\?CBCHKEFHHH\?\?ABBGFEHKAGDGDHGOHJJLKKD\?DEFDDCBEDE:9A>"
    "=>EAAAECCDBCCFCDDDDCAC\?DABGBGGGBAADDIFFICHGEGFLAHIKKGFCBBDEB>>\?@"
    "EEEEIF*1(20\?:97::><BDFDD.68E/286)/54585722O,.2579:ADACFIGG@BFHID"
    "HEFGKEFIJECDE<=\?>AEFH-1:59=\?88908AC@@CD)76EHFFWUTTXWVYXYYUUUTWWX"
    "WZXYWZY]Z[YZ]X]_]UUWXJOKLKNOLMMLLLLOKQMOPNMLTTUVVWWfQQOOPPNPSRRQ"
    "SSPRXXXYYZ[[ZYZ[ZGLLMNMLOOJKFKJJIIIIOOOLOLOHGJKKKLRNORKQOMRMOOOR"
    "SOSUQURTTUJJKOLOHJJHJIJJGLJLLKKBFDDDDCEFHHKOMNKNIOOPQOIKKKLLKJKN"
    "RNQPQNEDIINKOOKLRPEMOOJJIIKJNLNMMGIDGKKIOJLLKDBCEHIHCBDHKFGEGGGK"
    "IKKGABDDEDFDB<@@\?AAEDEHFHEIDGADBDHKH>EBDCFGFGHHFFHGOJGIKKE>ECDDC"
    "BDE@\?\?>AAEDCFHGF@DBGGGCDJGHINJNMJDHFH>;9=FAAO5\?>EELKMJCIEJGCFEHH"
    "FJKGKLLJIK\?BEDJGKHJHLHIIHGIOGKHOMLLKLEEHGHDEEHKHIHJKKB<GD\?BEFBFG"
    "\?EEFEIEHFK\?\?>@=D;EDDDB;=>D@D;;GCDDE9:=A<49;E@ADJKFKIKJHIONJPNLNH"
    "GIJLLPOQOQOPPPOQOOUQVUVTSSJKLPOIIHGGIGIKLBB\?EIDDKOKPNOOPOQMQOKIK"
    "JOGKMLMQOKNNQJNIOOMOPROTRSECMNGGDHGLKSOPNOQXRQSSTUSSUVYSXVWWROOR"
    "XXXXVY[RUROOQPQQPQROOQQOPQQTVOOROOOQRORQSSYUXOPPQQJHKJLNRJKOMNOE"
    "JEHJINOOOOOORORRJKHOLJMEJNEBE\?GJONPOPPKODEEHFHFGHGKJE7ABFFGJHHIH"
    "HKJJLJEFJKIOJOJJONMIJJJJGHGFHFJJLKJ";

extern const uint16_t kPrototypeBlocks[] = {
    261, 553, 546, 257, 434, 171, 200, 434, 434, 158, 188, 434, 261, 553, 546, 257,
    213, 356, 392, 62, 390, 87, 114, 253, 390, 87, 112, 246, 213, 356, 391, 61,
    209, 312, 323, 191, 386, 96, 126, 401, 386, 92, 124, 401, 207, 313, 324, 185,
    183, 450, 446, 170, 404, 158, 161, 390, 406, 155, 159, 392, 185, 431, 439, 178,
    202, 377, 380, 208, 431, 112, 108, 416, 432, 114, 111, 414, 197, 380, 382, 197,
    344, 486, 478, 245, 621, 342, 361, 582, 621, 342, 361, 586, 344, 486, 480, 264,
    150, 602, 613, 375, 491, 613, 254, 640, 491, 613, 255, 647, 150, 602, 643, 451,
    405, 416, 536, 138, 609, 362, 460, 486, 607, 285, 467, 512, 405, 418, 558, 152,
    215, 581, 527, 275, 428, 457, 449, 682, 428, 457, 449, 682, 214, 581, 528, 274,
    270, 454, 498, 252, 588, 166, 424, 612, 590, 179, 438, 614, 271, 456, 499, 251,
    227, 533, 493, 250, 570, 304, 256, 602, 569, 307, 256, 601, 226, 534, 493, 250,
    264, 603, 606, 263, 592, 352, 354, 588, 592, 352, 354, 588, 265, 602, 605, 262,
    303, 574, 586, 211, 550, 245, 398, 527, 550, 244, 407, 517, 303, 593, 602, 198,
    240, 363, 530, 88, 429, 119, 321, 421, 429, 173, 375, 421, 240, 363, 530, 88,
    175, 359, 301, 217, 342, 258, 21, 28, 342, 258, 21, 28, 175, 359, 301, 217,
    100, 567, 583, 344, 372, 542, 360, 563, 372, 542, 360, 563, 100, 566, 584, 344,
    235, 602, 587, 205, 523, 357, 385, 509, 525, 351, 383, 510, 238, 594, 596, 202,
    228, 586, 579, 263, 514, 343, 289, 531, 513, 340, 289, 525, 227, 586, 577, 240,
    294, 549, 508, 342, 632, 416, 279, 641, 632, 416, 279, 641, 294, 549, 508, 342,
    254, 424, 413, 264, 592, 332, 328, 605, 593, 332, 328, 603, 255, 424, 409, 267,
    253, 480, 463, 280, 599, 376, 347, 610, 599, 376, 347, 608, 253, 480, 465, 280,
    208, 338, 275, 123, 332, 119, 124, 325, 333, 119, 122, 331, 212, 315, 263, 161,
    208, 336, 374, 123, 388, 94, 220, 391, 389, 94, 219, 389, 218, 347, 371, 126,
    158, 294, 295, 161, 389, 130, 128, 394, 390, 130, 128, 392, 158, 298, 299, 162,
    128, 402, 358, 189, 382, 226, 91, 346, 380, 207, 91, 346, 161, 355, 329, 200,
    218, 458, 459, 211, 510, 344, 339, 522, 504, 309, 310, 519, 208, 449, 453, 204,
    338, 423, 453, 137, 418, 152, 324, 427, 418, 143, 320, 426, 337, 424, 453, 137,
    165, 456, 427, 219, 392, 261, 243, 438, 392, 252, 225, 438, 165, 458, 428, 219,
    184, 415, 425, 165, 421, 254, 262, 395, 421, 254, 265, 395, 185, 415, 426, 165,
    273, 547, 559, 141, 460, 230, 607, 464, 462, 302, 659, 464, 273, 547, 559, 141,
    206, 568, 547, 240, 381, 486, 256, 362, 381, 486, 256, 362, 206, 568, 547, 240,
    359, 543, 556, 79, 530, 446, 503, 395, 530, 376, 492, 395, 359, 543, 556, 79,
    239, 566, 538, 133, 521, 308, 497, 356, 521, 308, 497, 355, 239, 567, 538, 133,
    280, 585, 580, 160, 523, 401, 562, 443, 522, 364, 533, 443, 273, 579, 577, 160,
    173, 572, 565, 222, 449, 488, 436, 493, 449, 471, 417, 493, 173, 571, 562, 222,
    197, 570, 575, 179, 471, 409, 444, 440, 471, 408, 442, 440, 197, 570, 576, 179,
    80, 392, 436, 277, 291, 335, 112, 405, 291, 331, 97, 405, 79, 393, 437, 277,
    216, 523, 538, 202, 489, 280, 297, 480, 487, 282, 299, 474, 205, 525, 533, 191,
    158, 326, 328, 146, 64, 43, 144, 213, 64, 43, 156, 225, 158, 326, 316, 133,
    140, 381, 380, 145, 328, 148, 149, 336, 325, 150, 153, 335, 135, 375, 381, 139,
    37, 429, 426, 231, 293, 539, 160, 370, 293, 539, 160, 370, 37, 428, 426, 231,
    266, 569, 516, 96, 377, 160, 450, 379, 380, 172, 448, 369, 259, 559, 509, 94,
    107, 456, 447, 82, 408, 332, 366, 302, 332, 322, 366, 301, 106, 456, 446, 81,
    90, 565, 608, 187, 319, 450, 374, 444, 317, 452, 376, 444, 88, 565, 607, 181,
    165, 550, 546, 148, 371, 340, 361, 368, 368, 340, 362, 366, 156, 546, 534, 139,
    192, 572, 573, 188, 395, 616, 612, 349, 349, 612, 612, 349, 188, 572, 572, 188,
    158, 456, 459, 193, 435, 416, 343, 457, 434, 413, 344, 457, 155, 458, 469, 192,
    190, 513, 520, 197, 475, 463, 453, 482, 474, 463, 454, 479, 189, 521, 524, 196,
    218, 480, 489, 147, 468, 396, 438, 432, 467, 397, 438, 422, 213, 480, 490, 145,
    208, 385, 274, 236, 465, 207, 138, 400, 442, 303, 243, 415, 167, 385, 330, 243,
    212, 317, 264, 150, 518, 247, 160, 405, 518, 247, 160, 405, 212, 317, 264, 150,
    201, 349, 334, 246, 480, 186, 212, 497, 482, 251, 298, 495, 203, 365, 320, 239,
    220, 384, 388, 213, 434, 211, 216, 431, 433, 185, 194, 429, 215, 386, 387, 204,
    230, 561, 561, 249, 532, 409, 399, 539, 531, 385, 373, 535, 223, 560, 559, 233,
    176, 477, 294, 0, 4, 258, 318, 0, 0, 255, 318, 0, 146, 461, 495, 170,
    154, 393, 59, 0, 17, 28, 3, 0, 0, 0, 0, 0, 119, 306, 318, 152,
    113, 430, 458, 2, 6, 170, 483, 3, 0, 159, 483, 3, 109, 379, 572, 136,
    234, 592, 443, 0, 32, 470, 483, 0, 0, 459, 483, 0, 216, 574, 585, 221,
    180, 537, 644, 44, 21, 337, 699, 48, 1, 320, 699, 50, 104, 486, 692, 180,
    211, 658, 603, 28, 42, 662, 657, 30, 30, 657, 657, 30, 213, 675, 675, 213,
    328, 675, 511, 5, 28, 506, 570, 6, 7, 500, 572, 12, 299, 666, 685, 329,
    338, 686, 404, 0, 43, 539, 441, 0, 14, 535, 451, 11, 356, 693, 672, 353,
    97, 485, 109, 0, 13, 418, 120, 0, 0, 411, 120, 0, 117, 512, 341, 117,
    279, 648, 431, 0, 27, 447, 471, 0, 6, 441, 475, 6, 294, 654, 661, 303,
    95, 408, 351, 0, 15, 242, 384, 0, 0, 234, 384, 0, 51, 344, 450, 72,
    198, 661, 273, 0, 57, 671, 297, 0, 36, 666, 297, 0, 183, 670, 457, 161,
    170, 570, 563, 16, 41, 458, 615, 18, 0, 441, 615, 18, 138, 528, 632, 164,
    30, 359, 677, 66, 0, 72, 708, 72, 0, 72, 708, 72, 30, 359, 677, 66,
    245, 621, 316, 0, 31, 417, 345, 0, 0, 408, 345, 0, 293, 625, 600, 292,
    123, 471, 240, 0, 29, 251, 255, 0, 0, 231, 255, 0, 134, 417, 431, 136,
    210, 601, 393, 0, 74, 408, 429, 0, 0, 381, 429, 0, 244, 590, 608, 244,
    183, 574, 316, 0, 35, 346, 345, 0, 0, 327, 345, 0, 191, 542, 548, 197,
    86, 349, 200, 0, 6, 183, 207, 0, 0, 177, 207, 0, 95, 347, 371, 102,
    81, 412, 275, 0, 11, 308, 303, 0, 0, 303, 303, 0, 61, 384, 385, 68,
    126, 528, 384, 0, 15, 437, 423, 0, 0, 429, 423, 0, 104, 504, 500, 106,
    129, 568, 492, 0, 17, 540, 540, 0, 0, 531, 540, 0, 104, 572, 575, 107,
    164, 430, 378, 0, 84, 222, 396, 0, 0, 180, 396, 0, 194, 396, 518, 201,
    181, 559, 626, 36, 248, 400, 664, 39, 8, 275, 663, 47, 371, 610, 723, 382,
    205, 566, 488, 2, 151, 356, 528, 3, 0, 289, 528, 3, 309, 570, 660, 316,
    252, 371, 533, 247, 21, 44, 472, 313, 64, 464, 432, 40, 390, 633, 363, 212,
    162, 286, 323, 241, 15, 9, 210, 330, 7, 168, 320, 52, 197, 440, 269, 138,
    242, 378, 464, 153, 47, 34, 368, 217, 47, 335, 257, 17, 360, 493, 334, 199,
    179, 334, 431, 225, 6, 8, 302, 302, 18, 270, 349, 34, 274, 552, 325, 160,
    252, 389, 714, 250, 0, 107, 743, 353, 121, 593, 403, 38, 520, 740, 400, 252,
    183, 314, 503, 301, 12, 43, 538, 473, 52, 461, 576, 109, 364, 714, 373, 176,
    366, 498, 649, 311, 41, 36, 579, 473, 52, 453, 494, 65, 436, 725, 516, 336,
    354, 502, 656, 229, 27, 65, 609, 314, 102, 513, 374, 36, 449, 708, 548, 339,
    369, 517, 656, 293, 40, 48, 581, 421, 85, 506, 505, 80, 458, 744, 599, 377,
    400, 648, 597, 95, 30, 125, 726, 162, 66, 457, 438, 46, 422, 757, 635, 294,
    321, 522, 637, 262, 40, 46, 562, 390, 65, 457, 484, 66, 397, 731, 559, 310,
    160, 338, 512, 254, 26, 9, 212, 246, 12, 42, 30, 26, 231, 359, 369, 300,
    276, 281, 374, 251, 38, 10, 266, 295, 10, 206, 299, 71, 243, 564, 418, 350,
    194, 204, 340, 183, 18, 5, 275, 233, 7, 152, 242, 29, 216, 438, 316, 218,
    250, 242, 359, 218, 26, 5, 275, 289, 7, 176, 276, 40, 221, 498, 328, 265,
    463, 405, 600, 130, 173, 80, 712, 350, 42, 247, 446, 129, 460, 535, 384, 436,
    279, 282, 509, 374, 52, 13, 424, 523, 44, 262, 376, 135, 417, 654, 546, 411,
    407, 346, 640, 304, 107, 48, 552, 399, 76, 364, 395, 162, 457, 677, 609, 483,
    328, 250, 568, 298, 40, 14, 546, 457, 36, 263, 389, 130, 422, 624, 512, 449,
    197, 356, 558, 304, 16, 27, 505, 452, 30, 351, 525, 98, 330, 654, 378, 190,
    225, 475, 593, 260, 17, 31, 490, 361, 41, 408, 426, 41, 364, 693, 498, 279,
    210, 358, 376, 261, 62, 30, 265, 324, 36, 320, 299, 30, 334, 467, 280, 172,
    312, 452, 540, 107, 52, 102, 605, 170, 133, 537, 355, 32, 512, 545, 339, 235,
    240, 494, 530, 263, 77, 127, 553, 403, 103, 573, 494, 67, 423, 653, 369, 231,
    154, 557, 575, 328, 58, 125, 463, 407, 55, 475, 432, 51, 349, 696, 516, 315,
    266, 563, 578, 295, 98, 128, 519, 367, 108, 530, 369, 37, 454, 669, 495, 330,
    167, 345, 386, 145, 27, 29, 300, 181, 34, 306, 242, 11, 264, 453, 291, 136,
    189, 555, 563, 190, 69, 118, 515, 254, 66, 483, 361, 25, 328, 666, 487, 236,
    127, 395, 491, 103, 12, 53, 493, 123, 35, 377, 380, 35, 279, 542, 320, 215,
    254, 301, 543, 165, 36, 55, 568, 194, 53, 338, 266, 25, 361, 641, 558, 326,
    248, 270, 531, 233, 27, 27, 547, 301, 31, 299, 326, 27, 330, 602, 482, 266,
    204, 353, 370, 237, 41, 169, 408, 262, 37, 42, 157, 399, 204, 353, 362, 240,
    201, 308, 379, 75, 27, 144, 379, 85, 36, 99, 355, 230, 212, 305, 431, 210,
    60, 235, 358, 295, 1, 118, 351, 336, 3, 71, 235, 348, 149, 234, 337, 290,
    181, 384, 490, 220, 18, 163, 426, 273, 22, 160, 406, 323, 240, 384, 475, 276,
    161, 299, 447, 253, 10, 188, 468, 252, 7, 57, 287, 368, 181, 298, 425, 267,
    345, 396, 723, 343, 83, 337, 773, 271, 125, 105, 603, 570, 333, 389, 691, 373,
    204, 488, 677, 55, 204, 510, 739, 60, 41, 207, 671, 238, 204, 464, 468, 65,
    225, 357, 544, 369, 25, 168, 551, 449, 38, 115, 446, 472, 258, 346, 488, 364,
    64, 205, 512, 363, 15, 129, 551, 405, 20, 98, 486, 498, 208, 249, 491, 385,
    202, 461, 663, 277, 43, 397, 713, 260, 27, 72, 515, 528, 330, 461, 621, 279,
    318, 510, 673, 340, 33, 234, 652, 388, 40, 280, 641, 449, 357, 500, 634, 378,
    332, 536, 684, 291, 61, 348, 679, 294, 57, 274, 664, 455, 389, 562, 675, 311,
    199, 409, 608, 307, 24, 202, 606, 350, 26, 226, 598, 438, 268, 403, 595, 336,
    237, 506, 651, 323, 25, 285, 657, 334, 27, 193, 574, 465, 343, 502, 616, 336,
    151, 313, 392, 222, 12, 130, 386, 261, 12, 111, 294, 285, 171, 286, 350, 250,
    135, 303, 412, 179, 6, 178, 427, 199, 2, 91, 303, 301, 180, 296, 393, 213,
    200, 459, 599, 80, 31, 216, 691, 107, 38, 180, 595, 220, 303, 349, 635, 185,
    230, 509, 641, 238, 32, 281, 654, 262, 34, 224, 613, 398, 331, 496, 620, 277,
    265, 255, 403, 260, 34, 130, 430, 195, 39, 28, 215, 392, 293, 266, 350, 290,
    218, 259, 369, 183, 23, 107, 408, 172, 32, 43, 271, 335, 284, 244, 324, 255,
    430, 396, 657, 163, 55, 256, 676, 168, 87, 121, 603, 378, 422, 376, 623, 265,
    236, 333, 605, 229, 37, 276, 659, 265, 28, 137, 624, 420, 223, 322, 591, 259,
    330, 301, 603, 311, 52, 145, 647, 333, 62, 85, 533, 479, 375, 289, 550, 397,
    270, 224, 572, 272, 22, 150, 639, 278, 42, 61, 533, 473, 330, 219, 528, 350,
    218, 288, 524, 51, 32, 199, 460, 43, 14, 67, 473, 225, 194, 282, 539, 124,
    143, 107, 236, 313, 0, 30, 366, 203, 0, 6, 150, 144, 143, 107, 107, 143,
    171, 398, 566, 260, 28, 262, 609, 281, 39, 64, 398, 439, 319, 405, 531, 284,
    274, 407, 565, 176, 35, 238, 582, 165, 31, 127, 499, 301, 296, 407, 555, 235,
    224, 500, 599, 234, 18, 256, 591, 259, 20, 155, 481, 375, 296, 489, 573, 278,
    214, 376, 397, 276, 65, 132, 370, 287, 87, 107, 284, 359, 271, 381, 368, 312,
    197, 328, 347, 243, 51, 114, 338, 258, 71, 79, 240, 343, 245, 326, 325, 284,
    195, 593, 652, 417, 64, 246, 623, 407, 90, 162, 465, 479, 280, 581, 626, 414,
    307, 450, 509, 234, 112, 184, 503, 259, 110, 148, 426, 371, 345, 436, 478, 322,
    293, 566, 619, 282, 87, 272, 608, 300, 126, 223, 511, 401, 327, 584, 609, 316,
    247, 533, 567, 294, 73, 202, 525, 328, 97, 181, 454, 430, 300, 541, 551, 342,
    167, 371, 406, 150, 32, 118, 373, 176, 42, 115, 326, 239, 197, 381, 385, 201,
    251, 549, 570, 106, 51, 255, 589, 121, 83, 185, 531, 271, 264, 549, 532, 176,
    171, 524, 571, 199, 48, 194, 548, 231, 70, 181, 497, 311, 210, 537, 565, 243,
    142, 203, 287, 197, 9, 80, 331, 166, 17, 31, 192, 322, 225, 182, 240, 259,
    177, 207, 364, 149, 11, 106, 392, 138, 16, 48, 270, 287, 237, 196, 303, 221,
    324, 334, 576, 108, 69, 223, 625, 119, 41, 120, 558, 300, 327, 280, 546, 262,
    241, 258, 568, 198, 26, 168, 616, 190, 39, 88, 499, 366, 295, 231, 496, 280,
    3, 199, 580, 50, 110, 350, 509, 54, 389, 413, 619, 239, 54, 104, 480, 111,
    1, 188, 697, 237, 74, 454, 684, 258, 363, 464, 670, 361, 92, 144, 579, 291,
    0, 92, 520, 190, 46, 282, 312, 199, 262, 342, 398, 288, 65, 97, 276, 221,
    0, 143, 602, 89, 47, 339, 521, 96, 342, 394, 595, 249, 162, 242, 541, 224,
    1, 160, 525, 47, 82, 327, 395, 51, 360, 323, 502, 198, 75, 114, 397, 116,
    0, 185, 628, 88, 82, 367, 531, 96, 386, 381, 618, 247, 81, 130, 509, 155,
    5, 272, 735, 268, 151, 548, 710, 297, 472, 512, 722, 437, 97, 163, 620, 318,
    15, 392, 749, 207, 278, 507, 742, 225, 484, 470, 767, 382, 45, 125, 663, 236,
    37, 455, 662, 55, 323, 444, 579, 60, 500, 321, 624, 235, 57, 95, 521, 108,
    7, 359, 737, 204, 200, 501, 693, 222, 554, 499, 749, 424, 171, 248, 656, 317,
    1, 279, 722, 171, 86, 559, 618, 186, 384, 576, 602, 374, 123, 341, 536, 343,
    21, 413, 623, 36, 254, 473, 625, 39, 481, 463, 715, 280, 169, 288, 628, 194,
    7, 348, 712, 121, 181, 505, 700, 132, 517, 496, 751, 337, 162, 265, 665, 250,
    0, 20, 455, 121, 48, 72, 412, 168, 236, 354, 568, 312, 0, 59, 516, 301,
    3, 180, 451, 14, 39, 142, 420, 36, 279, 372, 577, 260, 5, 164, 523, 207,
    5, 247, 435, 3, 131, 344, 441, 3, 398, 375, 568, 185, 68, 177, 463, 90,
    2, 187, 447, 8, 94, 249, 369, 9, 309, 275, 486, 151, 32, 120, 425, 100,
    1, 152, 525, 38, 67, 282, 458, 42, 286, 264, 534, 158, 37, 152, 524, 168,
    14, 267, 610, 44, 190, 337, 639, 48, 381, 375, 710, 258, 32, 210, 633, 170,
    3, 297, 755, 335, 115, 434, 679, 366, 393, 431, 715, 494, 39, 203, 644, 440,
    11, 400, 664, 58, 184, 483, 718, 63, 389, 424, 747, 220, 63, 355, 706, 239,
    3, 202, 663, 186, 113, 366, 623, 204, 341, 327, 655, 305, 29, 78, 555, 227,
    3, 273, 693, 110, 116, 344, 701, 120, 363, 328, 730, 264, 46, 230, 680, 266,
    60, 590, 60, 0, 6, 60, 6, 0, 30, 324, 324, 30, 36, 387, 387, 36,
    0, 152, 597, 116, 81, 347, 456, 126, 374, 368, 556, 275, 58, 85, 425, 163,
    2, 257, 691, 132, 136, 491, 659, 144, 450, 499, 714, 324, 82, 147, 596, 192,
    0, 55, 451, 57, 8, 201, 274, 28, 162, 239, 4, 0, 429, 468, 438, 348,
    0, 121, 564, 110, 52, 343, 422, 120, 345, 340, 494, 246, 103, 147, 418, 192,
    1, 205, 691, 197, 86, 472, 572, 216, 441, 461, 622, 360, 178, 245, 560, 313,
    0, 92, 467, 51, 43, 292, 306, 57, 285, 306, 394, 176, 52, 80, 286, 97,
    0, 106, 557, 66, 28, 352, 465, 72, 242, 398, 501, 176, 69, 125, 409, 123,
    1, 215, 639, 71, 80, 458, 576, 78, 396, 485, 643, 261, 147, 236, 559, 197,
    0, 33, 495, 234, 13, 208, 542, 258, 183, 273, 534, 308, 141, 203, 519, 310,
    0, 54, 488, 99, 28, 240, 465, 108, 257, 321, 523, 228, 92, 138, 446, 178,
    0, 152, 661, 182, 64, 429, 686, 198, 379, 536, 725, 354, 152, 252, 630, 278,
    0, 91, 612, 196, 39, 308, 604, 213, 325, 423, 664, 347, 125, 192, 574, 277,
    1, 232, 692, 173, 121, 473, 590, 189, 479, 488, 668, 376, 108, 154, 540, 249,
    415, 410, 304, 52, 415, 426, 366, 58, 70, 70, 458, 371, 230, 350, 499, 175,
    352, 442, 316, 152, 325, 447, 399, 129, 50, 46, 244, 342, 171, 324, 458, 236,
    153, 414, 266, 58, 123, 400, 419, 97, 24, 28, 379, 433, 207, 284, 495, 188,
    187, 559, 390, 145, 202, 561, 388, 117, 67, 105, 337, 461, 233, 409, 513, 295,
    375, 427, 292, 65, 357, 433, 358, 96, 38, 35, 243, 377, 207, 313, 428, 223,
    515, 521, 289, 131, 431, 449, 462, 172, 35, 20, 448, 521, 204, 292, 538, 295,
    302, 636, 520, 194, 315, 636, 522, 174, 95, 116, 510, 563, 344, 489, 637, 327,
    547, 531, 346, 111, 547, 539, 374, 85, 83, 98, 578, 502, 290, 389, 613, 275,
    395, 620, 519, 139, 366, 557, 609, 199, 46, 39, 525, 533, 367, 511, 637, 219,
    399, 682, 586, 329, 469, 677, 609, 274, 165, 147, 394, 549, 348, 586, 623, 303,
    450, 666, 567, 189, 465, 641, 512, 158, 108, 113, 534, 507, 365, 510, 634, 282,
    120, 442, 317, 69, 106, 405, 287, 87, 12, 32, 180, 355, 176, 240, 337, 240,
    244, 424, 291, 73, 225, 430, 371, 101, 16, 28, 222, 381, 190, 312, 411, 207,
    333, 668, 563, 185, 343, 655, 548, 168, 107, 116, 552, 491, 336, 538, 614, 241,
    316, 639, 530, 174, 328, 617, 481, 126, 86, 101, 522, 471, 320, 492, 611, 254,
    68, 259, 263, 74, 59, 293, 274, 71, 67, 50, 148, 256, 220, 270, 289, 179,
    434, 483, 293, 144, 344, 404, 418, 221, 45, 18, 153, 411, 213, 282, 410, 304,
    237, 344, 297, 69, 213, 254, 271, 92, 45, 17, 181, 380, 266, 214, 317, 225,
    200, 342, 279, 64, 199, 317, 314, 97, 57, 24, 215, 404, 277, 254, 355, 214,
    483, 432, 384, 74, 272, 355, 589, 185, 173, 44, 510, 552, 463, 402, 589, 185,
    377, 634, 636, 400, 278, 375, 497, 216, 149, 43, 427, 525, 421, 342, 541, 343,
    244, 591, 572, 208, 191, 342, 315, 69, 131, 109, 543, 478, 323, 336, 584, 303,
    432, 489, 473, 168, 341, 260, 490, 141, 59, 6, 573, 506, 320, 229, 570, 217,
    249, 576, 559, 195, 150, 210, 443, 230, 25, 2, 469, 551, 229, 170, 506, 350,
    305, 558, 532, 190, 270, 352, 435, 149, 93, 39, 516, 565, 366, 298, 575, 342,
    308, 523, 503, 176, 248, 272, 435, 150, 66, 11, 504, 540, 329, 227, 547, 293,
    452, 565, 453, 114, 482, 562, 411, 72, 186, 164, 505, 367, 307, 492, 573, 176,
    295, 546, 420, 119, 295, 548, 438, 100, 52, 69, 384, 421, 266, 433, 532, 214,
    248, 395, 294, 130, 290, 396, 349, 160, 104, 63, 118, 424, 257, 353, 349, 278,
    315, 335, 217, 77, 396, 343, 292, 107, 129, 60, 131, 423, 234, 302, 300, 247,
    324, 391, 298, 125, 382, 402, 335, 104, 134, 94, 180, 425, 250, 360, 390, 256,
    488, 462, 312, 123, 521, 497, 418, 163, 125, 82, 278, 470, 293, 398, 444, 235,
    162, 697, 602, 362, 166, 709, 640, 270, 122, 235, 374, 522, 181, 605, 622, 302,
    334, 532, 368, 139, 431, 541, 462, 226, 202, 145, 266, 541, 313, 486, 506, 291,
    406, 579, 474, 187, 494, 578, 479, 145, 237, 198, 412, 510, 328, 547, 576, 271,
    340, 587, 436, 198, 410, 587, 477, 174, 204, 197, 347, 534, 292, 538, 550, 290,
    313, 309, 222, 47, 332, 340, 231, 36, 111, 110, 284, 283, 164, 273, 358, 166,
    315, 493, 391, 132, 303, 319, 221, 103, 36, 28, 145, 293, 162, 204, 314, 232,
    228, 411, 292, 81, 268, 413, 315, 70, 71, 81, 232, 305, 193, 372, 380, 168,
    96, 509, 339, 179, 111, 656, 547, 207, 134, 292, 432, 475, 164, 528, 611, 317,
    300, 391, 238, 13, 339, 632, 567, 155, 202, 189, 461, 327, 204, 559, 455, 95,
    271, 592, 425, 113, 336, 615, 481, 118, 142, 185, 428, 389, 217, 548, 559, 199,
    360, 527, 488, 142, 321, 265, 241, 63, 61, 81, 349, 379, 275, 252, 441, 299,
    121, 456, 439, 94, 98, 221, 186, 43, 34, 52, 223, 322, 223, 219, 309, 207,
    396, 329, 261, 48, 375, 332, 274, 56, 61, 45, 321, 395, 230, 270, 376, 175,
    206, 328, 287, 66, 177, 178, 170, 50, 31, 38, 211, 344, 218, 168, 287, 224,
    355, 566, 514, 114, 316, 335, 308, 60, 71, 75, 560, 403, 310, 287, 543, 236,
    230, 515, 473, 131, 210, 267, 237, 56, 67, 62, 469, 420, 298, 226, 492, 273,
    244, 501, 338, 138, 438, 417, 350, 90, 424, 214, 243, 398, 235, 419, 420, 230,
    118, 299, 309, 71, 421, 346, 368, 143, 428, 152, 194, 407, 273, 420, 405, 218,
    161, 403, 233, 54, 423, 355, 270, 85, 471, 278, 177, 366, 178, 323, 314, 233,
    131, 480, 403, 155, 420, 475, 387, 127, 444, 340, 224, 446, 171, 466, 450, 287,
    145, 348, 283, 171, 444, 396, 333, 155, 466, 215, 134, 431, 188, 378, 334, 250,
    326, 528, 369, 305, 608, 568, 379, 139, 615, 403, 401, 572, 363, 522, 522, 363,
    279, 524, 420, 134, 591, 545, 467, 119, 595, 343, 584, 457, 373, 527, 588, 199,
    258, 518, 321, 171, 620, 608, 464, 227, 631, 465, 471, 612, 270, 505, 507, 288,
    177, 504, 265, 276, 538, 560, 329, 234, 538, 491, 222, 543, 183, 453, 354, 367,
    177, 577, 481, 234, 534, 671, 489, 224, 558, 537, 375, 595, 215, 600, 573, 350,
    241, 617, 556, 253, 585, 666, 536, 218, 598, 505, 475, 575, 312, 649, 630, 339,
    201, 589, 494, 194, 549, 615, 457, 138, 568, 500, 457, 521, 262, 589, 593, 304,
    177, 345, 304, 36, 373, 359, 305, 57, 372, 183, 278, 308, 229, 352, 383, 167,
    81, 440, 413, 173, 301, 563, 392, 152, 329, 395, 237, 426, 90, 445, 425, 248,
    130, 401, 308, 103, 395, 419, 346, 106, 413, 254, 184, 387, 167, 404, 378, 238,
    141, 559, 509, 203, 484, 653, 477, 149, 511, 540, 448, 504, 212, 584, 589, 295,
    158, 551, 469, 187, 477, 611, 455, 163, 494, 482, 366, 501, 200, 567, 551, 283,
    194, 426, 392, 281, 536, 488, 427, 278, 533, 282, 228, 502, 200, 411, 428, 326,
    105, 271, 223, 108, 404, 329, 269, 129, 433, 201, 77, 372, 166, 320, 263, 238,
    117, 281, 240, 161, 383, 321, 267, 106, 419, 212, 156, 393, 166, 312, 285, 244,
    210, 370, 217, 131, 564, 434, 396, 191, 604, 377, 384, 581, 277, 425, 456, 297,
    185, 464, 205, 206, 506, 609, 386, 273, 549, 510, 294, 634, 217, 500, 419, 395,
    240, 471, 323, 262, 592, 519, 434, 189, 617, 366, 408, 540, 316, 477, 522, 309,
    178, 444, 250, 205, 521, 520, 348, 182, 543, 407, 338, 556, 218, 455, 436, 361,
    214, 435, 241, 242, 569, 491, 380, 187, 588, 414, 405, 571, 268, 454, 472, 344,
    202, 456, 362, 101, 477, 399, 327, 74, 500, 275, 317, 391, 228, 448, 474, 222,
    328, 471, 328, 58, 483, 450, 366, 74, 471, 266, 410, 360, 328, 478, 412, 135,
    150, 532, 444, 135, 450, 564, 403, 112, 462, 483, 404, 442, 197, 551, 547, 251,
    171, 356, 325, 146, 407, 320, 309, 100, 424, 175, 186, 378, 216, 370, 359, 232,
    299, 615, 633, 245, 444, 518, 429, 172, 463, 588, 593, 433, 308, 656, 656, 306,
    97, 575, 537, 286, 342, 694, 461, 230, 377, 605, 429, 520, 124, 596, 582, 369,
    200, 445, 369, 102, 534, 513, 442, 142, 530, 287, 333, 478, 217, 441, 482, 217,
    222, 550, 515, 163, 512, 502, 449, 134, 523, 380, 428, 460, 233, 547, 567, 250,
    110, 313, 204, 0, 79, 314, 306, 71, 79, 95, 292, 277, 110, 313, 360, 158,
    117, 378, 336, 107, 308, 399, 316, 87, 313, 243, 221, 283, 132, 382, 364, 165,
    61, 377, 419, 123, 365, 545, 211, 45, 416, 559, 464, 276, 103, 411, 497, 214,
    60, 581, 632, 149, 287, 615, 398, 119, 287, 493, 467, 433, 60, 533, 661, 306,
    176, 529, 508, 38, 344, 420, 364, 45, 352, 333, 552, 322, 245, 593, 558, 125,
    92, 536, 489, 114, 286, 533, 433, 113, 325, 463, 400, 409, 96, 538, 543, 206,
    140, 539, 519, 137, 370, 541, 431, 113, 383, 442, 438, 366, 160, 543, 562, 210,
    129, 252, 251, 68, 335, 242, 237, 36, 343, 122, 132, 216, 147, 263, 234, 96,
    141, 281, 200, 117, 409, 271, 208, 68, 417, 171, 203, 378, 181, 287, 280, 228,
    157, 456, 291, 196, 494, 530, 309, 95, 502, 416, 479, 413, 203, 443, 456, 244,
    162, 496, 316, 188, 462, 545, 289, 95, 476, 441, 456, 448, 202, 497, 487, 292,
    153, 467, 251, 177, 429, 499, 277, 95, 434, 384, 382, 432, 165, 464, 429, 283,
    163, 405, 368, 166, 442, 381, 362, 147, 461, 198, 158, 434, 195, 412, 392, 256,
    268, 601, 432, 237, 481, 635, 405, 234, 489, 600, 392, 457, 269, 598, 521, 284,
    200, 560, 544, 230, 507, 521, 455, 191, 513, 430, 379, 514, 202, 551, 559, 315,
    190, 356, 521, 283, 0, 34, 409, 60, 2, 239, 274, 4, 35, 378, 93, 0,
    179, 318, 480, 338, 0, 24, 458, 111, 0, 192, 396, 7, 10, 400, 133, 0,
    204, 320, 608, 447, 0, 128, 674, 203, 8, 417, 526, 26, 83, 612, 193, 0,
    350, 543, 689, 456, 12, 92, 656, 214, 2, 360, 548, 22, 56, 596, 201, 0,
    334, 410, 445, 382, 25, 8, 274, 130, 0, 90, 318, 15, 6, 265, 129, 0,
    468, 633, 635, 472, 133, 59, 282, 290, 0, 72, 410, 56, 0, 309, 178, 0,
    472, 543, 582, 497, 99, 21, 344, 232, 0, 107, 422, 23, 6, 345, 147, 0,
    286, 317, 395, 306, 16, 9, 305, 89, 0, 114, 284, 4, 3, 285, 83, 0,
    135, 262, 408, 266, 0, 59, 378, 41, 1, 274, 208, 0, 8, 375, 66, 0,
    204, 368, 593, 302, 1, 190, 510, 55, 24, 508, 239, 1, 90, 594, 89, 0,
    289, 481, 620, 407, 2, 104, 568, 122, 7, 435, 365, 3, 43, 582, 143, 0,
    259, 318, 406, 258, 11, 24, 287, 46, 1, 204, 175, 0, 48, 305, 18, 0,
    383, 517, 585, 327, 55, 37, 397, 89, 1, 261, 337, 3, 55, 490, 79, 0,
    177, 294, 445, 342, 0, 55, 429, 65, 1, 304, 262, 0, 10, 429, 83, 0,
    236, 352, 437, 250, 284, 340, 435, 274, 370, 186, 260, 373, 236, 352, 407, 249,
    310, 430, 467, 184, 383, 356, 421, 226, 395, 315, 370, 295, 330, 399, 453, 287,
    366, 410, 431, 341, 368, 428, 430, 326, 458, 269, 286, 456, 356, 386, 397, 364,
    181, 356, 308, 280, 218, 365, 299, 330, 303, 296, 230, 373, 262, 362, 309, 300,
    218, 465, 481, 215, 244, 396, 411, 247, 313, 359, 369, 341, 286, 453, 454, 296,
    243, 452, 426, 287, 275, 404, 369, 332, 360, 348, 288, 375, 285, 441, 400, 320,
    256, 375, 374, 249, 266, 388, 385, 264, 366, 243, 245, 366, 292, 356, 354, 291,
    416, 442, 551, 144, 514, 393, 599, 198, 513, 364, 537, 307, 413, 427, 543, 254,
    477, 548, 521, 328, 530, 586, 553, 304, 595, 371, 492, 498, 469, 498, 522, 380,
    292, 497, 444, 380, 393, 503, 416, 482, 430, 504, 399, 476, 370, 501, 449, 394,
    334, 590, 590, 401, 323, 625, 632, 382, 543, 436, 370, 561, 330, 586, 568, 370,
    257, 566, 530, 359, 314, 546, 481, 430, 415, 509, 425, 472, 331, 553, 503, 407,
    383, 502, 568, 225, 433, 478, 613, 281, 506, 377, 506, 392, 408, 440, 533, 329,
    360, 595, 608, 318, 395, 588, 612, 319, 503, 464, 488, 465, 381, 584, 592, 354,
    329, 629, 636, 368, 394, 643, 635, 411, 491, 506, 496, 498, 381, 624, 626, 400,
    419, 375, 527, 111, 301, 378, 595, 101, 404, 160, 411, 273, 419, 374, 524, 214,
    174, 254, 360, 316, 203, 396, 449, 277, 314, 286, 167, 159, 174, 254, 233, 146,
    226, 385, 412, 156, 243, 386, 440, 170, 341, 259, 304, 293, 267, 369, 389, 212,
    201, 406, 405, 213, 221, 399, 387, 236, 316, 293, 285, 323, 257, 381, 370, 264,
    449, 643, 644, 449, 489, 713, 671, 311, 489, 713, 705, 454, 449, 643, 644, 449,
    136, 610, 586, 314, 179, 651, 536, 374, 284, 599, 482, 430, 207, 609, 578, 349,
    342, 577, 597, 170, 402, 544, 599, 199, 432, 438, 575, 317, 374, 544, 603, 229,
    320, 623, 621, 265, 343, 603, 626, 291, 431, 482, 533, 412, 358, 588, 608, 300,
    249, 586, 573, 298, 269, 586, 567, 326, 391, 477, 429, 436, 298, 566, 544, 323,
    180, 297, 280, 201, 192, 314, 297, 192, 289, 208, 181, 274, 242, 274, 260, 227,
    273, 236, 275, 230, 245, 306, 317, 196, 369, 148, 192, 370, 299, 249, 261, 267,
    200, 317, 317, 205, 210, 347, 348, 219, 319, 226, 217, 323, 260, 281, 278, 258,
    147, 582, 618, 434, 161, 610, 606, 435, 357, 565, 355, 543, 244, 603, 508, 427,
    303, 481, 432, 316, 322, 525, 473, 336, 487, 395, 360, 504, 367, 419, 406, 405,
    369, 524, 533, 368, 408, 569, 579, 381, 550, 409, 412, 549, 392, 512, 506, 392,
    319, 504, 492, 338, 340, 546, 539, 355, 492, 418, 400, 498, 377, 450, 436, 378,
    349, 418, 434, 146, 351, 454, 484, 149, 387, 220, 335, 326, 314, 355, 415, 239,
    232, 567, 565, 220, 270, 550, 547, 256, 357, 456, 459, 346, 273, 552, 551, 267,
    107, 461, 514, 301, 133, 472, 492, 367, 277, 429, 384, 420, 186, 462, 465, 336,
    282, 517, 547, 246, 314, 512, 555, 265, 423, 433, 453, 382, 340, 502, 513, 312,
    260, 364, 342, 66, 342, 291, 345, 88, 337, 218, 320, 212, 261, 296, 387, 156,
    197, 315, 394, 116, 218, 345, 441, 114, 262, 177, 304, 219, 206, 310, 412, 166,
    157, 345, 356, 151, 191, 354, 357, 178, 246, 289, 297, 244, 209, 353, 357, 206,
    98, 495, 385, 226, 127, 486, 331, 304, 178, 486, 272, 297, 182, 515, 336, 221,
    275, 633, 485, 43, 230, 594, 569, 79, 279, 242, 507, 326, 256, 533, 507, 140,
    187, 531, 532, 186, 213, 530, 531, 206, 304, 438, 447, 304, 233, 506, 507, 234,
    120, 558, 557, 119, 136, 608, 607, 135, 392, 629, 631, 392, 264, 634, 634, 264,
    165, 419, 376, 298, 180, 472, 436, 331, 369, 430, 255, 382, 275, 456, 342, 321,
    261, 486, 486, 246, 273, 541, 558, 256, 388, 436, 442, 377, 301, 444, 450, 294,
    307, 561, 562, 304, 338, 549, 553, 336, 440, 438, 434, 435, 342, 543, 538, 342,
    243, 369, 424, 252, 386, 169, 220, 425, 97, 321, 423, 434, 210, 345, 483, 215,
    291, 420, 422, 101, 411, 178, 420, 433, 174, 395, 560, 370, 158, 321, 439, 78,
    187, 287, 295, 177, 334, 129, 140, 376, 63, 255, 303, 366, 70, 235, 297, 139,
    283, 433, 475, 177, 434, 225, 346, 469, 106, 348, 448, 436, 168, 380, 467, 141,
    236, 450, 434, 238, 412, 254, 238, 484, 98, 365, 428, 475, 113, 328, 428, 195,
    268, 360, 381, 168, 420, 152, 251, 454, 137, 342, 420, 429, 132, 287, 381, 139,
    368, 545, 491, 152, 558, 396, 495, 544, 187, 386, 600, 535, 355, 403, 542, 123,
    180, 595, 611, 252, 419, 650, 499, 600, 147, 449, 577, 599, 151, 410, 552, 196,
    413, 456, 568, 148, 565, 279, 611, 428, 259, 415, 702, 387, 291, 378, 571, 130,
    397, 472, 521, 234, 610, 256, 480, 597, 349, 478, 641, 559, 260, 333, 539, 188,
    391, 511, 499, 263, 579, 485, 492, 591, 199, 366, 528, 574, 238, 271, 522, 254,
    339, 607, 638, 270, 585, 432, 517, 594, 231, 526, 674, 580, 266, 529, 596, 209,
    313, 565, 573, 222, 548, 401, 500, 552, 160, 441, 611, 535, 204, 471, 572, 180,
    344, 598, 611, 225, 573, 412, 536, 556, 206, 492, 633, 531, 257, 529, 591, 182,
    175, 373, 352, 146, 343, 307, 198, 201, 175, 375, 396, 203, 147, 354, 352, 146,
    220, 379, 405, 160, 381, 183, 260, 401, 106, 340, 430, 386, 92, 296, 409, 122,
    195, 641, 590, 389, 374, 582, 462, 570, 96, 462, 591, 571, 126, 569, 633, 347,
    261, 592, 569, 147, 473, 457, 563, 445, 161, 467, 671, 413, 176, 495, 536, 108,
    263, 567, 577, 226, 497, 423, 488, 522, 165, 466, 635, 503, 186, 468, 571, 183,
    234, 279, 313, 172, 399, 146, 204, 421, 109, 263, 321, 390, 156, 234, 279, 121,
    478, 460, 542, 174, 644, 382, 655, 511, 306, 367, 618, 508, 409, 318, 541, 122,
    337, 456, 426, 270, 594, 343, 335, 612, 217, 402, 475, 585, 224, 227, 430, 213,
    405, 326, 452, 187, 559, 203, 399, 503, 252, 318, 433, 436, 267, 269, 391, 109,
    354, 478, 490, 229, 576, 308, 371, 575, 277, 462, 536, 564, 251, 349, 485, 203,
    316, 525, 500, 310, 545, 421, 379, 584, 198, 429, 538, 570, 360, 299, 439, 250,
    343, 453, 448, 244, 551, 377, 407, 564, 173, 360, 494, 543, 185, 242, 436, 203,
    356, 407, 547, 146, 431, 167, 564, 432, 223, 339, 610, 383, 200, 318, 399, 60,
    381, 206, 121, 223, 411, 223, 180, 330, 123, 67, 111, 204, 204, 109, 86, 157,
    249, 542, 542, 209, 448, 387, 433, 472, 127, 430, 563, 456, 128, 444, 533, 166,
    218, 376, 366, 220, 368, 221, 164, 420, 97, 335, 345, 420, 100, 310, 379, 197,
    275, 593, 585, 274, 462, 482, 441, 521, 145, 430, 485, 507, 217, 578, 568, 223,
    294, 552, 555, 238, 507, 373, 393, 530, 189, 473, 519, 513, 228, 529, 546, 205,
    159, 370, 413, 147, 196, 213, 317, 284, 184, 421, 536, 281, 178, 393, 420, 132,
    203, 308, 311, 80, 298, 125, 216, 288, 118, 306, 355, 275, 129, 284, 301, 62,
    185, 351, 368, 150, 293, 185, 194, 308, 89, 322, 355, 308, 127, 326, 369, 133,
    192, 409, 413, 116, 343, 226, 263, 318, 108, 379, 434, 301, 116, 371, 409, 100,
    257, 609, 525, 73, 352, 249, 539, 351, 236, 534, 661, 351, 174, 563, 528, 72,
    140, 573, 567, 259, 344, 536, 361, 422, 76, 464, 601, 430, 56, 492, 558, 218,
    330, 548, 505, 72, 426, 310, 544, 214, 197, 442, 619, 188, 235, 428, 505, 72,
    253, 596, 531, 137, 362, 335, 484, 349, 175, 538, 649, 349, 215, 580, 531, 136,
    163, 543, 562, 170, 314, 430, 416, 408, 93, 413, 529, 397, 110, 512, 538, 146,
    222, 549, 541, 142, 380, 397, 458, 386, 127, 443, 569, 372, 165, 509, 523, 126,
    261, 276, 302, 185, 386, 194, 181, 409, 71, 211, 295, 405, 177, 185, 328, 143,
    149, 519, 527, 341, 339, 518, 413, 503, 54, 340, 553, 505, 94, 383, 515, 311,
    319, 383, 443, 131, 426, 278, 424, 443, 108, 242, 535, 390, 309, 290, 484, 96,
    317, 491, 516, 190, 478, 455, 483, 450, 124, 312, 594, 423, 269, 270, 505, 135,
    233, 493, 468, 226, 379, 504, 347, 495, 71, 274, 502, 488, 185, 292, 483, 189,
    288, 453, 462, 199, 438, 413, 401, 472, 98, 277, 514, 454, 242, 245, 482, 156,
    268, 370, 389, 208, 437, 148, 180, 453, 161, 367, 368, 433, 196, 354, 398, 170,
    342, 570, 573, 177, 527, 333, 477, 477, 252, 502, 598, 456, 287, 528, 559, 157,
    1, 311, 459, 19, 35, 382, 368, 123, 207, 489, 428, 338, 333, 145, 75, 368,
    5, 390, 428, 9, 65, 433, 442, 96, 272, 509, 486, 305, 399, 153, 137, 423,
    14, 449, 350, 4, 130, 374, 417, 63, 340, 424, 481, 235, 391, 51, 104, 389,
    3, 362, 388, 5, 64, 393, 384, 75, 263, 460, 449, 284, 384, 90, 81, 389,
    25, 521, 680, 70, 119, 665, 613, 279, 371, 587, 524, 533, 528, 200, 122, 611,
    12, 469, 567, 35, 87, 573, 539, 176, 310, 561, 521, 397, 460, 166, 112, 522,
    20, 539, 600, 45, 132, 635, 631, 196, 369, 652, 600, 452, 531, 264, 219, 564,
    52, 628, 497, 16, 211, 559, 605, 97, 457, 629, 684, 340, 594, 318, 384, 500,
    14, 425, 605, 47, 51, 554, 682, 260, 263, 704, 543, 476, 420, 471, 334, 513,
    21, 553, 579, 28, 134, 634, 635, 157, 370, 657, 642, 402, 536, 345, 332, 555,
    1, 360, 252, 0, 54, 342, 455, 19, 210, 371, 561, 131, 382, 139, 335, 396,
    1, 280, 277, 1, 30, 233, 404, 24, 133, 281, 437, 143, 291, 73, 209, 362,
    2, 328, 312, 1, 39, 303, 443, 29, 172, 354, 505, 178, 355, 104, 243, 413,
    5, 432, 295, 0, 77, 513, 572, 25, 260, 411, 700, 169, 401, 109, 501, 456,
    5, 418, 441, 3, 81, 393, 631, 83, 250, 422, 637, 294, 455, 191, 421, 530,
    2, 374, 304, 0, 47, 391, 587, 29, 174, 293, 646, 178, 296, 45, 399, 401,
    3, 384, 343, 1, 56, 429, 617, 42, 217, 358, 668, 222, 364, 83, 418, 463,
    2, 142, 471, 25, 12, 179, 310, 142, 107, 82, 182, 268, 299, 98, 98, 469,
    4, 383, 364, 2, 56, 406, 411, 50, 231, 484, 491, 216, 369, 141, 148, 361,
    3, 443, 616, 78, 70, 569, 558, 193, 188, 675, 579, 472, 366, 329, 173, 471,
    12, 477, 583, 26, 65, 574, 578, 131, 230, 622, 585, 305, 377, 266, 193, 472,
    18, 499, 410, 4, 112, 482, 484, 50, 318, 575, 615, 212, 432, 160, 236, 379,
    17, 533, 509, 13, 103, 582, 589, 86, 294, 662, 670, 265, 456, 268, 286, 438,
    28, 553, 464, 12, 161, 513, 541, 94, 409, 576, 609, 314, 513, 121, 168, 485,
    1, 295, 356, 7, 36, 347, 339, 65, 178, 447, 420, 235, 293, 100, 76, 316,
    6, 435, 488, 14, 61, 503, 495, 87, 234, 611, 601, 274, 399, 238, 206, 440,
    4, 364, 438, 7, 58, 311, 606, 79, 200, 340, 588, 284, 348, 58, 308, 498,
    16, 517, 528, 18, 120, 550, 547, 125, 346, 649, 646, 354, 518, 213, 203, 513,
    471, 373, 450, 131, 507, 376, 477, 153, 452, 109, 273, 373, 471, 373, 480, 319,
    432, 347, 439, 307, 451, 238, 375, 335, 451, 238, 279, 373, 432, 347, 372, 309,
    377, 258, 376, 148, 409, 255, 389, 145, 372, 108, 260, 369, 388, 269, 342, 222,
    490, 445, 514, 203, 517, 310, 474, 249, 515, 300, 373, 370, 490, 437, 472, 314,
    512, 344, 345, 298, 555, 323, 337, 355, 549, 241, 176, 388, 513, 345, 302, 348,
    439, 381, 419, 192, 477, 336, 424, 216, 467, 211, 263, 363, 443, 375, 396, 275,
    499, 329, 424, 220, 537, 288, 428, 239, 527, 192, 253, 402, 499, 328, 371, 312,
    579, 423, 583, 211, 629, 439, 643, 252, 618, 239, 468, 485, 579, 419, 558, 319,
    562, 535, 575, 228, 612, 568, 631, 269, 612, 392, 398, 500, 562, 526, 517, 363,
    594, 586, 611, 348, 645, 494, 574, 430, 645, 456, 461, 548, 594, 586, 581, 448,
    557, 635, 648, 278, 614, 567, 657, 344, 613, 488, 524, 510, 563, 626, 632, 375,
    471, 419, 413, 318, 504, 406, 405, 348, 504, 368, 271, 397, 471, 418, 353, 342,
    335, 512, 356, 289, 168, 522, 360, 326, 168, 358, 104, 416, 335, 512, 356, 289,
    432, 655, 458, 451, 285, 705, 459, 486, 285, 626, 85, 398, 432, 655, 360, 494,
    340, 360, 354, 339, 237, 370, 385, 355, 228, 208, 112, 419, 342, 360, 316, 393,
    404, 411, 379, 259, 357, 414, 364, 279, 355, 347, 186, 432, 404, 410, 303, 367,
    235, 321, 258, 321, 143, 323, 277, 326, 142, 240, 89, 416, 222, 317, 210, 353,
    332, 378, 399, 260, 230, 342, 375, 267, 224, 281, 239, 416, 334, 378, 329, 331,
    322, 393, 318, 323, 253, 421, 340, 331, 253, 342, 155, 454, 319, 393, 262, 389,
    483, 588, 505, 253, 399, 607, 517, 283, 399, 556, 337, 474, 483, 588, 456, 410,
    450, 553, 502, 435, 351, 536, 459, 493, 351, 535, 398, 580, 450, 554, 465, 502,
    368, 547, 543, 341, 198, 575, 540, 340, 198, 522, 327, 541, 369, 548, 419, 352,
    567, 439, 498, 362, 594, 405, 487, 423, 594, 384, 363, 546, 568, 436, 433, 457,
    459, 456, 401, 413, 429, 493, 439, 445, 429, 429, 271, 635, 459, 457, 357, 511,
    485, 529, 455, 409, 438, 568, 484, 433, 438, 505, 293, 622, 486, 529, 403, 505,
    252, 178, 335, 84, 70, 162, 361, 98, 14, 32, 184, 252, 252, 148, 137, 106,
    266, 381, 320, 285, 185, 385, 336, 288, 184, 310, 138, 393, 271, 388, 263, 320,
    412, 358, 412, 83, 423, 241, 450, 121, 422, 228, 421, 251, 409, 340, 487, 239,
    426, 406, 537, 259, 448, 414, 593, 299, 428, 166, 352, 430, 426, 404, 468, 259,
    509, 551, 589, 226, 552, 480, 597, 270, 550, 377, 443, 430, 509, 549, 565, 347,
    415, 247, 330, 225, 440, 223, 337, 246, 420, 126, 171, 372, 415, 247, 279, 298,
    474, 323, 388, 215, 490, 232, 356, 238, 483, 194, 242, 372, 474, 324, 351, 336,
    599, 529, 564, 287, 620, 424, 530, 315, 580, 230, 335, 536, 599, 530, 563, 398,
    600, 458, 497, 401, 643, 343, 414, 438, 638, 291, 275, 508, 600, 458, 440, 446,
    612, 396, 524, 270, 662, 368, 541, 310, 652, 239, 321, 489, 612, 395, 449, 393,
    610, 503, 558, 337, 648, 375, 501, 384, 640, 284, 335, 534, 610, 503, 524, 443,
    354, 381, 389, 204, 378, 295, 312, 215, 378, 294, 254, 255, 354, 383, 332, 215,
    325, 404, 464, 201, 328, 291, 431, 227, 293, 131, 245, 287, 325, 376, 399, 226,
    382, 315, 396, 163, 407, 265, 394, 173, 395, 181, 243, 320, 382, 315, 355, 264,
    474, 590, 613, 119, 396, 135, 478, 185, 441, 316, 452, 335, 474, 586, 594, 238,
    516, 525, 559, 263, 555, 427, 522, 297, 550, 341, 368, 450, 516, 525, 532, 361,
    376, 278, 296, 238, 351, 267, 319, 245, 342, 174, 166, 402, 375, 273, 263, 333,
    383, 281, 254, 268, 369, 300, 286, 261, 365, 224, 107, 431, 383, 283, 181, 350,
    320, 331, 293, 288, 269, 345, 312, 289, 268, 276, 130, 432, 320, 332, 215, 364,
    330, 584, 423, 421, 243, 626, 445, 425, 243, 594, 204, 607, 330, 597, 303, 536,
    383, 513, 440, 375, 324, 542, 460, 373, 324, 497, 248, 578, 382, 505, 314, 470,
    565, 555, 618, 247, 609, 454, 605, 273, 607, 378, 463, 465, 565, 556, 581, 361,
    338, 427, 372, 257, 435, 58, 12, 31, 435, 58, 15, 55, 344, 436, 395, 288,
    178, 335, 285, 205, 391, 58, 1, 9, 394, 56, 1, 12, 201, 333, 271, 208,
    193, 407, 324, 277, 451, 85, 0, 13, 453, 86, 0, 14, 188, 410, 321, 277,
    245, 563, 371, 312, 588, 354, 4, 11, 588, 354, 4, 9, 243, 557, 371, 294,
    146, 617, 599, 503, 436, 623, 60, 42, 487, 626, 60, 42, 150, 664, 601, 503,
    236, 630, 536, 415, 608, 372, 19, 39, 608, 365, 15, 40, 232, 624, 527, 423,
    177, 593, 534, 385, 549, 395, 20, 29, 549, 396, 18, 29, 196, 604, 527, 386,
    156, 428, 323, 222, 395, 134, 1, 10, 399, 128, 1, 9, 170, 431, 310, 226,
    145, 571, 555, 394, 507, 456, 36, 55, 513, 439, 26, 49, 160, 594, 547, 398,
    195, 226, 135, 240, 463, 59, 0, 20, 469, 62, 0, 36, 184, 234, 135, 234,
    238, 309, 268, 317, 423, 34, 3, 66, 423, 37, 4, 73, 231, 314, 273, 282,
    192, 257, 207, 331, 434, 46, 1, 58, 431, 46, 2, 51, 190, 259, 210, 248,
    284, 519, 292, 431, 678, 299, 2, 138, 678, 299, 4, 117, 284, 520, 290, 328,
    267, 446, 213, 381, 657, 251, 0, 94, 657, 252, 1, 88, 267, 446, 213, 287,
    312, 474, 273, 371, 661, 193, 2, 91, 661, 194, 2, 88, 313, 480, 269, 325,
    157, 314, 249, 277, 432, 89, 4, 70, 435, 90, 4, 56, 164, 306, 243, 248,
    117, 430, 328, 208, 393, 229, 1, 5, 394, 230, 1, 5, 123, 435, 328, 203,
    202, 650, 395, 150, 375, 718, 55, 0, 375, 718, 55, 0, 202, 650, 395, 150,
    231, 608, 366, 317, 447, 528, 26, 87, 407, 528, 26, 88, 231, 607, 367, 317,
    53, 349, 288, 130, 329, 394, 9, 0, 329, 394, 9, 0, 53, 349, 286, 113,
    90, 511, 434, 257, 365, 524, 18, 10, 365, 524, 18, 10, 97, 521, 434, 258,
    124, 571, 480, 278, 423, 487, 15, 19, 423, 486, 15, 19, 125, 571, 480, 278,
    267, 385, 334, 334, 448, 44, 6, 78, 450, 47, 7, 84, 263, 394, 338, 319,
    376, 539, 521, 316, 598, 101, 61, 194, 593, 103, 54, 207, 362, 531, 524, 339,
    166, 480, 395, 318, 426, 213, 23, 93, 426, 213, 20, 118, 158, 482, 394, 339,
    308, 540, 504, 355, 598, 124, 31, 135, 593, 128, 31, 158, 286, 542, 503, 368,
    203, 367, 349, 221, 392, 58, 15, 55, 391, 60, 15, 80, 195, 374, 341, 226,
    254, 537, 470, 337, 552, 261, 39, 131, 531, 261, 40, 152, 228, 530, 470, 362,
    246, 536, 518, 263, 506, 147, 45, 107, 505, 153, 48, 133, 225, 527, 520, 273,
    231, 287, 188, 278, 483, 48, 0, 20, 486, 51, 0, 26, 231, 302, 187, 291,
    257, 436, 225, 288, 612, 212, 0, 30, 612, 214, 0, 45, 243, 441, 225, 302,
    233, 428, 379, 242, 476, 106, 19, 65, 471, 110, 19, 93, 223, 437, 373, 265,
    330, 615, 680, 239, 609, 203, 202, 156, 609, 203, 203, 252, 328, 617, 680, 258,
    234, 610, 581, 326, 563, 294, 87, 166, 552, 310, 68, 184, 231, 612, 572, 354,
    274, 564, 554, 253, 568, 238, 86, 128, 566, 246, 84, 184, 261, 567, 547, 278,
    487, 366, 485, 193, 414, 7, 142, 511, 414, 7, 142, 520, 487, 361, 495, 196,
    396, 240, 297, 226, 357, 15, 27, 372, 357, 15, 28, 367, 396, 239, 294, 218,
    557, 275, 332, 236, 567, 48, 53, 485, 567, 48, 53, 470, 557, 275, 339, 235,
    420, 289, 340, 141, 360, 13, 160, 313, 360, 12, 157, 311, 420, 288, 312, 129,
    500, 398, 447, 260, 462, 36, 72, 459, 462, 36, 72, 460, 500, 398, 448, 261,
    445, 297, 377, 208, 375, 3, 62, 433, 376, 4, 70, 434, 452, 304, 387, 199,
    677, 418, 584, 221, 708, 78, 452, 600, 708, 78, 452, 600, 677, 418, 584, 221,
    680, 403, 450, 254, 732, 198, 220, 677, 732, 198, 220, 677, 680, 404, 451, 252,
    669, 645, 686, 285, 729, 324, 379, 639, 729, 325, 379, 639, 669, 646, 624, 260,
    602, 475, 540, 202, 577, 54, 234, 591, 577, 54, 236, 587, 602, 477, 547, 195,
    647, 392, 518, 254, 684, 124, 205, 619, 684, 124, 216, 618, 647, 390, 521, 254,
    625, 588, 599, 209, 635, 115, 316, 593, 635, 116, 325, 582, 625, 594, 595, 196,
    649, 589, 608, 274, 679, 174, 260, 641, 679, 174, 263, 642, 650, 592, 607, 273,
    497, 377, 375, 211, 525, 141, 51, 391, 525, 141, 49, 396, 507, 318, 365, 240,
    460, 328, 421, 151, 423, 27, 148, 451, 423, 27, 150, 454, 460, 325, 450, 155,
    444, 335, 379, 175, 414, 36, 69, 419, 414, 36, 71, 416, 444, 340, 378, 166,
    636, 668, 653, 154, 668, 234, 440, 503, 668, 231, 427, 483, 636, 666, 651, 172,
    598, 637, 608, 238, 643, 240, 314, 610, 643, 234, 299, 610, 604, 631, 620, 247,
    396, 401, 402, 226, 252, 156, 28, 408, 253, 162, 12, 384, 367, 439, 328, 201,
    522, 563, 491, 355, 423, 447, 93, 606, 423, 447, 89, 606, 522, 564, 466, 350,
    429, 360, 444, 262, 321, 114, 124, 614, 321, 114, 124, 615, 430, 361, 446, 277,
    350, 258, 261, 274, 300, 141, 14, 438, 300, 141, 13, 432, 354, 265, 233, 266,
    423, 373, 358, 250, 375, 240, 60, 503, 375, 240, 56, 492, 420, 373, 355, 233,
    413, 321, 352, 253, 345, 84, 45, 382, 345, 84, 43, 369, 413, 320, 350, 258,
    379, 314, 293, 259, 312, 180, 24, 470, 312, 180, 23, 468, 379, 313, 290, 255,
    482, 639, 414, 306, 429, 639, 128, 621, 429, 639, 128, 621, 482, 639, 414, 306,
    540, 471, 552, 327, 471, 286, 304, 730, 471, 286, 304, 730, 541, 471, 553, 326,
    377, 570, 476, 400, 243, 525, 107, 673, 243, 525, 96, 671, 377, 571, 366, 387,
    531, 485, 521, 201, 537, 388, 332, 602, 537, 388, 335, 601, 532, 485, 520, 200,
    559, 431, 415, 369, 549, 327, 129, 690, 549, 327, 127, 689, 560, 431, 405, 370,
    416, 374, 377, 254, 378, 291, 177, 650, 378, 291, 177, 649, 416, 375, 376, 253,
    360, 468, 354, 419, 273, 405, 78, 644, 273, 405, 61, 615, 362, 467, 348, 419,
    455, 535, 441, 297, 387, 459, 145, 649, 387, 459, 144, 647, 455, 534, 446, 313,
    508, 419, 415, 345, 480, 303, 116, 657, 480, 303, 104, 653, 508, 417, 393, 349,
    462, 424, 393, 303, 447, 357, 168, 680, 447, 357, 168, 680, 463, 424, 391, 302,
    252, 178, 192, 218, 0, 0, 39, 438, 0, 0, 39, 438, 252, 178, 192, 218,
    331, 261, 267, 172, 234, 81, 54, 425, 234, 81, 55, 427, 318, 260, 285, 180,
    329, 327, 284, 208, 252, 183, 45, 439, 252, 183, 45, 444, 331, 332, 303, 210,
    421, 398, 608, 285, 426, 97, 453, 476, 426, 97, 480, 487, 421, 398, 608, 285,
    438, 374, 514, 88, 420, 52, 365, 387, 420, 52, 364, 364, 438, 374, 515, 81,
    444, 394, 244, 153, 438, 258, 37, 342, 438, 258, 37, 342, 444, 394, 244, 153,
    515, 440, 472, 195, 555, 241, 225, 507, 555, 241, 228, 504, 515, 440, 467, 192,
    420, 383, 335, 66, 423, 90, 168, 374, 423, 90, 168, 374, 420, 383, 335, 66,
    488, 491, 523, 144, 472, 82, 292, 449, 472, 82, 295, 448, 488, 492, 539, 140,
    438, 388, 422, 152, 459, 132, 173, 414, 459, 132, 174, 414, 438, 390, 424, 152,
    492, 679, 670, 176, 537, 507, 522, 509, 537, 507, 522, 509, 492, 679, 670, 176,
    495, 565, 566, 168, 534, 257, 384, 485, 534, 257, 385, 482, 495, 566, 565, 166,
    534, 601, 562, 163, 582, 373, 361, 513, 582, 373, 361, 510, 534, 602, 565, 160,
    503, 313, 392, 228, 462, 21, 49, 459, 462, 21, 53, 456, 503, 314, 394, 224,
    611, 483, 525, 261, 621, 79, 146, 594, 621, 79, 149, 591, 611, 484, 532, 255,
    388, 296, 378, 148, 339, 24, 113, 383, 339, 24, 114, 379, 386, 288, 373, 139,
    525, 566, 523, 278, 573, 321, 151, 502, 573, 321, 151, 502, 525, 566, 523, 277,
    517, 544, 547, 191, 534, 149, 219, 502, 534, 149, 223, 498, 517, 545, 555, 190,
    436, 209, 265, 290, 414, 69, 11, 447, 414, 69, 7, 433, 442, 218, 207, 267,
    442, 288, 302, 296, 414, 156, 24, 476, 414, 156, 21, 469, 443, 286, 262, 277,
    437, 463, 392, 358, 399, 387, 103, 674, 399, 387, 95, 669, 438, 464, 359, 363,
    519, 376, 442, 189, 537, 105, 133, 499, 537, 105, 137, 497, 519, 375, 444, 185,
    472, 343, 416, 156, 477, 63, 129, 430, 477, 63, 133, 429, 472, 344, 422, 152,
    553, 578, 571, 202, 597, 268, 324, 552, 597, 267, 330, 544, 553, 577, 579, 198,
    445, 423, 339, 181, 482, 435, 334, 133, 466, 218, 73, 29, 445, 426, 345, 208,
    491, 407, 249, 150, 536, 416, 229, 94, 532, 320, 97, 41, 491, 407, 249, 164,
    350, 288, 254, 112, 372, 246, 204, 73, 357, 151, 103, 37, 350, 283, 249, 136,
    432, 493, 414, 220, 462, 375, 241, 96, 462, 369, 235, 94, 432, 494, 414, 238,
    430, 350, 316, 158, 452, 256, 204, 70, 447, 226, 174, 58, 430, 350, 318, 198,
    567, 531, 329, 155, 618, 556, 317, 94, 618, 420, 91, 31, 567, 531, 333, 243,
    555, 602, 504, 301, 604, 520, 335, 135, 603, 464, 249, 98, 555, 602, 504, 360,
    517, 696, 576, 321, 567, 682, 440, 188, 567, 619, 300, 131, 520, 697, 579, 383,
    501, 667, 548, 281, 554, 612, 359, 144, 553, 553, 260, 102, 508, 661, 542, 342,
    344, 572, 498, 248, 413, 408, 230, 109, 410, 331, 123, 44, 378, 376, 213, 106,
    389, 385, 309, 155, 420, 347, 248, 101, 414, 250, 126, 52, 390, 390, 306, 166,
    449, 754, 708, 409, 489, 732, 488, 263, 489, 732, 466, 166, 449, 754, 708, 409,
    441, 680, 562, 303, 481, 642, 397, 184, 481, 594, 274, 129, 443, 680, 562, 321,
    323, 476, 340, 363, 167, 462, 304, 83, 166, 354, 116, 50, 323, 476, 339, 372,
    385, 457, 225, 325, 327, 455, 212, 98, 327, 430, 161, 79, 385, 457, 217, 301,
    269, 479, 227, 316, 177, 495, 275, 136, 177, 438, 149, 93, 265, 482, 226, 284,
    351, 389, 246, 255, 278, 393, 286, 103, 275, 309, 164, 85, 352, 386, 238, 331,
    261, 380, 208, 266, 183, 388, 261, 111, 183, 304, 114, 68, 263, 380, 203, 265,
    384, 649, 332, 375, 234, 680, 260, 74, 234, 646, 128, 52, 384, 649, 331, 388,
    416, 558, 185, 265, 378, 594, 248, 114, 378, 564, 151, 83, 416, 558, 180, 288,
    409, 648, 291, 318, 321, 692, 337, 126, 321, 662, 197, 105, 409, 648, 278, 333,
    383, 598, 236, 329, 300, 648, 309, 159, 300, 597, 145, 104, 383, 598, 228, 328,
    204, 354, 354, 204, 24, 311, 309, 24, 5, 63, 63, 5, 204, 354, 354, 204,
    475, 569, 296, 181, 519, 574, 215, 124, 519, 548, 154, 89, 475, 569, 296, 182,
    455, 619, 498, 288, 497, 581, 381, 154, 496, 478, 203, 82, 455, 619, 498, 292,
    496, 257, 216, 130, 535, 236, 185, 74, 523, 152, 95, 39, 496, 258, 216, 160,
    421, 288, 280, 108, 435, 232, 222, 69, 407, 140, 130, 39, 422, 288, 282, 208,
    477, 333, 315, 211, 492, 230, 203, 93, 486, 208, 180, 81, 477, 333, 315, 232,
    583, 466, 411, 223, 628, 385, 297, 127, 622, 286, 180, 82, 583, 467, 411, 319,
    579, 545, 498, 327, 619, 410, 321, 147, 615, 359, 261, 121, 579, 545, 498, 379,
    494, 545, 473, 227, 532, 424, 291, 93, 530, 394, 252, 81, 494, 546, 474, 307,
    295, 362, 153, 234, 261, 366, 176, 45, 261, 349, 155, 59, 296, 362, 138, 260,
    259, 413, 171, 210, 207, 431, 219, 48, 207, 396, 159, 53, 259, 419, 170, 285,
    484, 477, 242, 263, 465, 494, 308, 91, 465, 437, 178, 84, 484, 478, 230, 345,
    362, 546, 216, 273, 303, 572, 240, 78, 303, 542, 170, 81, 362, 546, 210, 342,
    533, 382, 285, 159, 577, 325, 196, 69, 575, 298, 162, 59, 533, 383, 285, 206,
    400, 385, 312, 171, 433, 389, 293, 112, 421, 208, 86, 30, 383, 134, 0, 0,
    357, 448, 330, 155, 390, 418, 250, 78, 385, 327, 132, 41, 348, 206, 0, 0,
    490, 483, 306, 193, 534, 491, 267, 108, 534, 387, 103, 35, 489, 296, 0, 0,
    482, 653, 355, 202, 525, 692, 307, 162, 525, 638, 137, 59, 482, 555, 14, 0,
    475, 695, 571, 344, 522, 677, 409, 206, 522, 615, 257, 121, 479, 470, 3, 0,
    262, 489, 310, 233, 123, 464, 270, 62, 123, 388, 106, 20, 230, 457, 55, 0,
    459, 663, 335, 421, 354, 716, 348, 97, 354, 659, 120, 25, 459, 658, 107, 0,
    240, 473, 230, 312, 120, 482, 302, 258, 120, 421, 150, 155, 212, 469, 59, 0,
    275, 355, 175, 262, 208, 358, 200, 109, 208, 301, 112, 69, 276, 342, 23, 0,
    372, 408, 268, 368, 290, 396, 289, 147, 288, 333, 201, 93, 373, 369, 23, 0,
    317, 419, 200, 301, 261, 430, 253, 141, 261, 377, 152, 79, 317, 397, 27, 0,
    255, 675, 333, 252, 72, 691, 310, 131, 72, 681, 210, 77, 256, 675, 179, 0,
    407, 603, 215, 233, 375, 643, 233, 134, 375, 617, 145, 99, 407, 594, 90, 0,
    357, 626, 250, 315, 273, 669, 291, 165, 273, 641, 170, 100, 354, 624, 102, 0,
    204, 354, 354, 204, 24, 311, 309, 24, 5, 63, 63, 5, 204, 240, 2, 0,
    251, 389, 216, 279, 173, 402, 279, 145, 172, 309, 119, 71, 252, 360, 23, 0,
    434, 626, 498, 278, 477, 583, 348, 144, 477, 505, 214, 90, 437, 355, 0, 0,
    340, 287, 254, 131, 365, 264, 214, 75, 342, 125, 67, 23, 303, 51, 0, 0,
    500, 372, 279, 189, 542, 313, 185, 109, 540, 292, 164, 96, 489, 149, 0, 0,
    358, 273, 237, 134, 373, 181, 130, 58, 378, 223, 174, 77, 324, 52, 0, 0,
    447, 355, 315, 199, 470, 212, 150, 86, 477, 288, 233, 132, 415, 69, 0, 0,
    534, 572, 489, 337, 577, 462, 297, 179, 576, 436, 264, 159, 524, 231, 0, 0,
    523, 586, 495, 337, 568, 379, 159, 97, 570, 552, 414, 253, 519, 248, 0, 0,
    307, 370, 351, 174, 278, 123, 85, 31, 328, 363, 334, 128, 241, 38, 0, 0,
    363, 375, 303, 154, 385, 251, 145, 65, 389, 320, 225, 101, 344, 119, 0, 0,
    374, 601, 579, 291, 361, 184, 95, 30, 404, 609, 550, 122, 326, 114, 26, 6,
    417, 572, 480, 257, 451, 355, 124, 62, 455, 560, 428, 212, 412, 251, 3, 1,
    268, 521, 191, 263, 198, 527, 168, 110, 198, 534, 190, 105, 259, 513, 44, 0,
    202, 448, 155, 255, 144, 442, 119, 94, 144, 461, 162, 102, 199, 435, 33, 1,
    447, 526, 195, 371, 432, 521, 150, 85, 432, 557, 237, 69, 447, 524, 69, 2,
    240, 662, 240, 323, 120, 693, 178, 159, 120, 702, 284, 207, 190, 662, 128, 3,
    301, 614, 218, 342, 237, 626, 146, 130, 237, 659, 273, 138, 289, 607, 96, 6,
    502, 557, 366, 237, 549, 498, 200, 123, 549, 519, 239, 140, 502, 364, 0, 0,
    382, 387, 333, 145, 401, 30, 91, 92, 404, 38, 264, 522, 368, 388, 377, 362,
    213, 300, 301, 204, 357, 28, 126, 144, 361, 33, 161, 399, 191, 320, 316, 313,
    280, 351, 280, 343, 489, 48, 43, 102, 490, 49, 153, 470, 286, 360, 278, 450,
    254, 449, 379, 310, 473, 66, 145, 204, 475, 66, 161, 499, 246, 443, 380, 404,
    207, 371, 294, 245, 422, 49, 74, 101, 423, 52, 164, 446, 209, 368, 289, 376,
    324, 532, 342, 413, 664, 230, 56, 106, 671, 233, 282, 603, 356, 512, 426, 567,
    241, 682, 383, 471, 600, 452, 42, 96, 600, 452, 217, 677, 241, 682, 418, 677,
    135, 479, 333, 527, 519, 306, 147, 226, 518, 307, 178, 649, 134, 479, 341, 633,
    398, 464, 324, 423, 741, 213, 114, 392, 741, 210, 273, 711, 423, 491, 384, 560,
    293, 467, 288, 307, 638, 177, 196, 250, 638, 172, 169, 625, 293, 468, 337, 597,
    273, 553, 398, 369, 672, 269, 146, 226, 672, 269, 199, 646, 286, 568, 441, 559,
    279, 630, 571, 412, 647, 266, 197, 256, 647, 261, 349, 687, 282, 622, 589, 570,
    264, 600, 519, 369, 631, 251, 150, 190, 630, 253, 351, 655, 268, 603, 548, 539,
    118, 305, 301, 153, 393, 67, 61, 107, 416, 70, 92, 349, 321, 446, 333, 397,
    184, 405, 348, 242, 430, 88, 97, 109, 429, 80, 207, 457, 199, 404, 332, 380,
    373, 690, 398, 436, 522, 233, 39, 87, 522, 233, 202, 486, 373, 690, 532, 542,
    241, 711, 708, 353, 600, 464, 312, 277, 600, 487, 606, 747, 241, 711, 741, 564,
    369, 629, 600, 262, 619, 139, 168, 161, 619, 152, 477, 645, 342, 625, 610, 468,
    202, 600, 598, 375, 540, 420, 196, 226, 574, 398, 371, 645, 196, 608, 603, 513,
    222, 598, 543, 351, 595, 304, 158, 186, 604, 293, 371, 621, 273, 610, 565, 516,
    199, 221, 191, 304, 422, 30, 28, 103, 427, 33, 79, 390, 204, 241, 196, 346,
    185, 272, 229, 336, 438, 49, 15, 93, 441, 49, 93, 372, 207, 283, 203, 367,
    397, 482, 349, 218, 699, 114, 45, 111, 699, 114, 202, 651, 397, 483, 352, 414,
    262, 454, 295, 394, 648, 152, 11, 127, 648, 152, 186, 461, 261, 454, 315, 482,
    391, 404, 267, 333, 712, 141, 15, 121, 712, 141, 191, 555, 391, 404, 320, 562,
    302, 392, 185, 367, 694, 185, 22, 152, 695, 185, 115, 606, 306, 390, 226, 501,
    286, 444, 249, 383, 671, 217, 32, 151, 670, 217, 141, 587, 286, 438, 284, 529,
    85, 538, 382, 252, 387, 371, 39, 87, 387, 371, 176, 472, 85, 538, 401, 472,
    202, 392, 245, 78, 475, 166, 71, 67, 479, 174, 318, 472, 215, 408, 384, 382,
    146, 471, 396, 188, 425, 190, 169, 166, 425, 190, 239, 488, 147, 468, 439, 361,
    130, 457, 361, 295, 443, 234, 138, 164, 380, 229, 159, 437, 130, 454, 367, 369,
    134, 402, 303, 143, 408, 163, 73, 67, 407, 162, 225, 425, 145, 405, 347, 353,
    258, 521, 327, 112, 424, 157, 66, 65, 424, 162, 292, 411, 257, 508, 390, 354,
    273, 540, 276, 109, 517, 364, 28, 21, 517, 377, 394, 397, 273, 517, 465, 402,
    181, 591, 515, 180, 499, 332, 89, 65, 501, 388, 501, 512, 182, 600, 545, 421,
    206, 564, 449, 201, 508, 314, 138, 108, 508, 327, 444, 499, 206, 564, 526, 410,
    149, 559, 484, 248, 458, 405, 122, 109, 458, 418, 419, 486, 146, 560, 539, 400,
    262, 292, 274, 293, 440, 21, 41, 107, 440, 27, 161, 440, 260, 298, 248, 354,
    262, 359, 346, 296, 428, 26, 57, 120, 429, 34, 223, 466, 256, 373, 324, 367,
    312, 582, 394, 389, 549, 252, 40, 142, 509, 262, 313, 519, 312, 582, 416, 509,
    392, 394, 458, 306, 518, 71, 76, 181, 519, 99, 345, 470, 392, 395, 339, 411,
    384, 579, 566, 367, 583, 99, 149, 244, 593, 120, 387, 636, 384, 582, 519, 452,
    289, 490, 460, 383, 600, 108, 96, 212, 597, 118, 272, 562, 290, 501, 412, 431,
    329, 531, 522, 352, 606, 95, 135, 229, 607, 113, 327, 629, 323, 536, 492, 445,
    286, 349, 401, 204, 213, 47, 194, 155, 300, 71, 225, 433, 321, 446, 385, 298,
    167, 296, 263, 150, 381, 64, 81, 105, 377, 69, 194, 399, 163, 307, 298, 305,
    222, 369, 364, 211, 399, 45, 63, 91, 401, 58, 250, 434, 213, 382, 345, 303,
    298, 562, 551, 194, 515, 123, 128, 152, 516, 135, 361, 521, 316, 581, 524, 324,
    241, 477, 473, 210, 517, 108, 130, 145, 520, 136, 340, 552, 249, 489, 439, 373,
    216, 540, 521, 302, 517, 193, 130, 196, 515, 207, 345, 539, 208, 544, 496, 404,
    244, 535, 527, 262, 523, 139, 148, 187, 523, 151, 347, 530, 245, 544, 501, 366,
    232, 199, 172, 164, 420, 18, 9, 32, 425, 18, 95, 369, 227, 184, 170, 334,
    279, 299, 283, 184, 402, 15, 28, 57, 408, 20, 209, 463, 284, 305, 331, 348,
    269, 235, 192, 223, 454, 15, 13, 41, 457, 16, 110, 379, 259, 236, 213, 345,
    369, 437, 329, 233, 647, 111, 35, 52, 633, 113, 381, 411, 277, 438, 532, 307,
    292, 329, 212, 229, 622, 87, 23, 69, 630, 89, 240, 450, 293, 337, 308, 393,
    256, 442, 305, 176, 529, 103, 44, 81, 530, 102, 236, 543, 236, 445, 373, 442,
    338, 373, 272, 227, 645, 78, 35, 82, 646, 83, 279, 505, 340, 385, 375, 413,
    209, 403, 351, 241, 471, 125, 109, 135, 460, 140, 256, 490, 190, 401, 321, 375,
    368, 465, 365, 130, 484, 87, 85, 63, 484, 164, 491, 540, 368, 465, 496, 392,
    384, 395, 493, 135, 559, 232, 283, 228, 554, 231, 353, 594, 366, 405, 371, 364,
    196, 635, 547, 368, 465, 438, 178, 225, 389, 444, 269, 558, 196, 634, 503, 470,
    312, 594, 595, 207, 569, 276, 401, 300, 563, 276, 397, 578, 293, 592, 559, 333,
    256, 499, 469, 271, 558, 282, 128, 156, 549, 334, 408, 520, 210, 489, 431, 406,
    229, 602, 588, 232, 567, 317, 313, 292, 545, 337, 457, 608, 218, 591, 554, 397,
    253, 567, 561, 239, 560, 286, 241, 228, 553, 328, 446, 563, 226, 572, 529, 384,
    415, 39, 39, 415, 504, 309, 309, 503, 472, 142, 143, 472, 415, 39, 39, 415,
    524, 69, 69, 524, 600, 350, 350, 600, 587, 213, 213, 587, 524, 69, 69, 524,
    348, 22, 218, 527, 436, 246, 397, 580, 412, 140, 326, 579, 348, 22, 218, 527,
    514, 92, 3, 311, 583, 308, 239, 419, 576, 220, 136, 385, 519, 96, 3, 311,
    583, 134, 158, 593, 656, 440, 458, 664, 646, 292, 316, 657, 583, 134, 158, 593,
    613, 408, 132, 571, 669, 594, 409, 641, 669, 594, 409, 641, 613, 408, 132, 571,
    480, 45, 171, 572, 575, 348, 435, 637, 561, 266, 365, 633, 480, 45, 171, 572,
    596, 121, 255, 637, 672, 421, 511, 699, 667, 339, 441, 697, 596, 121, 255, 637,
    631, 187, 187, 631, 699, 459, 458, 698, 695, 377, 377, 695, 631, 187, 187, 631,
    366, 113, 0, 0, 416, 356, 273, 152, 407, 232, 132, 68, 366, 113, 0, 0,
    453, 207, 38, 338, 512, 393, 256, 412, 510, 340, 189, 397, 464, 208, 38, 338,
    344, 116, 118, 346, 389, 300, 302, 390, 389, 299, 302, 390, 344, 116, 118, 346,
    306, 30, 30, 310, 385, 233, 233, 385, 367, 139, 134, 363, 310, 30, 30, 310,
    311, 28, 101, 429, 396, 253, 312, 490, 376, 157, 224, 483, 311, 28, 105, 434,
    421, 58, 62, 420, 489, 296, 297, 488, 475, 188, 190, 474, 421, 58, 62, 420,
    556, 328, 36, 402, 606, 588, 429, 522, 606, 532, 373, 522, 556, 328, 36, 402,
    584, 211, 562, 606, 646, 456, 699, 660, 646, 456, 698, 660, 584, 211, 562, 606,
    575, 205, 93, 531, 639, 496, 419, 610, 637, 433, 359, 608, 575, 204, 93, 531,
    595, 242, 258, 600, 656, 545, 551, 658, 654, 451, 460, 656, 597, 245, 258, 601,
    557, 195, 198, 555, 625, 465, 471, 626, 622, 393, 400, 625, 564, 195, 198, 566,
    451, 196, 173, 460, 353, 333, 320, 377, 326, 145, 129, 344, 451, 196, 173, 461,
    419, 149, 355, 497, 356, 288, 434, 443, 332, 184, 366, 442, 422, 150, 355, 497,
    508, 189, 220, 352, 502, 312, 304, 229, 497, 213, 206, 223, 508, 187, 206, 335,
    367, 197, 100, 455, 278, 261, 139, 455, 275, 213, 82, 444, 367, 197, 101, 455,
    385, 130, 119, 377, 363, 223, 220, 354, 353, 132, 125, 342, 392, 133, 124, 382,
    304, 110, 194, 371, 222, 241, 330, 298, 181, 86, 206, 293, 304, 110, 194, 371,
    478, 124, 252, 402, 482, 257, 363, 311, 453, 144, 271, 307, 478, 124, 252, 404,
    400, 166, 159, 426, 376, 250, 248, 409, 369, 169, 168, 403, 404, 167, 162, 429,
    531, 401, 365, 495, 492, 470, 453, 422, 492, 391, 366, 418, 533, 401, 365, 495,
    378, 407, 271, 503, 243, 496, 387, 513, 243, 432, 283, 506, 379, 407, 272, 503,
    488, 280, 383, 382, 546, 360, 469, 339, 544, 299, 414, 339, 489, 281, 383, 382,
    416, 281, 286, 412, 418, 368, 372, 415, 418, 314, 319, 415, 417, 281, 286, 412,
    409, 338, 286, 481, 382, 396, 343, 511, 382, 365, 305, 510, 410, 338, 285, 481,
    489, 314, 318, 491, 499, 390, 388, 507, 499, 322, 319, 505, 489, 316, 318, 491,
    398, 255, 148, 390, 354, 387, 293, 345, 350, 281, 167, 333, 389, 260, 148, 403,
    328, 162, 120, 331, 252, 244, 208, 288, 244, 143, 101, 271, 313, 162, 123, 332,
    392, 157, 172, 385, 344, 272, 280, 328, 333, 169, 176, 320, 391, 157, 172, 385,
    415, 107, 99, 412, 470, 350, 347, 468, 460, 205, 198, 457, 415, 107, 99, 412,
    394, 99, 529, 449, 454, 415, 690, 489, 434, 168, 598, 489, 394, 99, 529, 449,
    422, 505, 130, 370, 441, 624, 337, 396, 441, 578, 225, 386, 422, 484, 124, 370,
    512, 444, 446, 512, 558, 634, 636, 558, 558, 558, 562, 558, 512, 444, 446, 512,
    513, 425, 194, 488, 552, 609, 448, 534, 552, 532, 323, 529, 514, 425, 194, 488,
    445, 248, 248, 445, 486, 447, 448, 486, 486, 395, 395, 486, 445, 248, 248, 445,
    468, 194, 444, 502, 522, 463, 630, 543, 512, 321, 549, 543, 468, 194, 444, 502,
    469, 321, 317, 469, 513, 552, 552, 513, 513, 469, 467, 513, 469, 321, 317, 469,
    327, 6, 67, 502, 423, 206, 256, 569, 402, 152, 207, 564, 327, 6, 67, 502,
    360, 14, 11, 359, 454, 219, 219, 451, 438, 171, 170, 436, 360, 14, 11, 359,
    438, 36, 36, 441, 519, 240, 240, 521, 506, 182, 183, 509, 438, 36, 36, 441,
    583, 120, 93, 572, 653, 368, 347, 645, 649, 316, 290, 640, 583, 120, 93, 572,
    369, 47, 47, 369, 435, 262, 262, 435, 426, 199, 198, 425, 369, 47, 47, 369,
    415, 61, 240, 501, 487, 315, 452, 550, 484, 285, 426, 550, 415, 61, 240, 501,
    496, 183, 158, 485, 552, 455, 440, 544, 548, 363, 344, 538, 496, 183, 158, 485,
    506, 193, 195, 494, 497, 285, 285, 473, 490, 200, 200, 466, 507, 193, 194, 492,
    473, 272, 279, 535, 386, 394, 404, 488, 378, 243, 252, 482, 473, 274, 281, 535,
    450, 281, 288, 449, 475, 361, 373, 470, 475, 307, 320, 469, 450, 282, 288, 451,
    462, 132, 127, 457, 518, 350, 349, 517, 514, 290, 287, 514, 463, 132, 129, 463,
    526, 289, 297, 526, 575, 527, 534, 575, 575, 475, 480, 575, 526, 289, 297, 526,
    6, 534, 533, 6, 6, 582, 582, 6, 6, 582, 582, 6, 6, 534, 534, 6,
    76, 707, 710, 77, 81, 774, 774, 81, 81, 774, 774, 81, 77, 710, 710, 77,
    136, 506, 496, 136, 0, 378, 363, 0, 0, 378, 363, 0, 136, 507, 496, 136,
    65, 354, 610, 80, 0, 177, 606, 27, 0, 177, 606, 27, 65, 354, 611, 82,
    20, 430, 456, 22, 0, 423, 453, 0, 0, 423, 453, 0, 22, 432, 456, 22,
    93, 594, 364, 84, 15, 558, 174, 0, 15, 558, 174, 0, 93, 594, 364, 84,
    133, 699, 479, 85, 78, 735, 384, 0, 78, 735, 384, 0, 133, 699, 480, 85,
    91, 520, 679, 122, 0, 453, 696, 45, 0, 453, 696, 45, 91, 522, 679, 123,
    104, 618, 615, 104, 12, 603, 597, 12, 12, 603, 597, 12, 105, 619, 615, 104,
    26, 296, 296, 26, 0, 0, 0, 0, 0, 0, 0, 0, 26, 297, 297, 26,
    81, 392, 323, 78, 0, 273, 177, 0, 0, 273, 177, 0, 80, 382, 321, 80,
    42, 419, 416, 42, 0, 342, 339, 0, 0, 342, 339, 0, 44, 424, 418, 44,
    203, 593, 545, 201, 3, 465, 360, 0, 3, 465, 360, 0, 205, 593, 546, 203,
    173, 455, 469, 173, 0, 258, 282, 0, 0, 258, 282, 0, 173, 455, 469, 173,
    252, 556, 666, 257, 0, 279, 567, 12, 0, 279, 567, 12, 252, 556, 666, 257,
    303, 643, 641, 303, 2, 438, 436, 2, 2, 438, 436, 2, 305, 643, 642, 304,
    43, 638, 639, 43, 45, 696, 696, 45, 45, 696, 696, 45, 43, 641, 639, 43,
    59, 553, 557, 60, 0, 528, 531, 0, 0, 528, 531, 0, 60, 554, 558, 60,
    3, 38, 405, 108, 0, 0, 399, 105, 0, 1, 404, 105, 52, 237, 409, 64,
    0, 111, 607, 76, 0, 72, 633, 45, 3, 73, 631, 45, 99, 264, 462, 27,
    0, 61, 636, 96, 0, 69, 702, 105, 0, 69, 701, 105, 26, 260, 516, 54,
    0, 20, 509, 76, 0, 21, 552, 81, 0, 22, 553, 80, 26, 267, 465, 37,
    0, 226, 733, 175, 0, 243, 798, 186, 1, 248, 794, 182, 83, 480, 569, 85,
    2, 90, 694, 199, 0, 72, 753, 213, 2, 80, 746, 205, 101, 392, 585, 98,
    0, 147, 706, 162, 0, 162, 771, 177, 0, 174, 772, 174, 88, 510, 565, 70,
    8, 113, 326, 65, 0, 15, 147, 0, 2, 19, 175, 7, 102, 260, 307, 20,
    0, 95, 483, 75, 0, 27, 444, 27, 2, 29, 443, 26, 125, 235, 353, 12,
    10, 381, 652, 130, 0, 318, 663, 36, 2, 318, 651, 32, 137, 422, 466, 15,
    4, 262, 683, 130, 0, 198, 717, 66, 4, 198, 716, 66, 184, 343, 518, 28,
    2, 235, 472, 300, 0, 0, 249, 321, 3, 3, 250, 321, 157, 367, 395, 197,
    0, 141, 440, 397, 0, 0, 273, 429, 35, 12, 276, 408, 220, 345, 429, 187,
    12, 216, 641, 404, 0, 10, 594, 441, 31, 38, 593, 425, 210, 423, 579, 195,
    5, 296, 544, 421, 0, 0, 264, 456, 25, 10, 296, 455, 269, 465, 571, 250,
    8, 331, 616, 420, 0, 3, 402, 459, 43, 19, 424, 454, 289, 490, 604, 240,
    0, 73, 289, 308, 0, 0, 96, 315, 34, 24, 122, 319, 152, 315, 375, 215,
    0, 91, 389, 371, 0, 0, 168, 390, 56, 35, 184, 388, 201, 412, 437, 221,
    0, 154, 558, 461, 0, 1, 261, 498, 132, 117, 281, 492, 240, 575, 564, 264,
    0, 194, 584, 492, 0, 0, 383, 537, 140, 117, 394, 525, 274, 569, 568, 267,
    0, 54, 430, 277, 0, 0, 258, 297, 34, 33, 262, 293, 136, 392, 415, 152,
    0, 148, 599, 368, 0, 1, 371, 402, 79, 98, 382, 392, 184, 566, 567, 192,
    1, 207, 558, 74, 0, 135, 546, 12, 3, 136, 543, 12, 141, 274, 358, 5,
    0, 128, 572, 85, 0, 63, 573, 36, 8, 65, 566, 33, 188, 249, 354, 8,
    3, 216, 704, 196, 0, 123, 738, 123, 17, 126, 729, 114, 266, 347, 502, 38,
    370, 114, 452, 220, 487, 607, 280, 7, 480, 398, 360, 28, 370, 52, 342, 267,
    346, 57, 272, 88, 509, 488, 129, 1, 472, 441, 310, 17, 346, 49, 393, 290,
    512, 192, 306, 142, 579, 516, 130, 3, 575, 526, 289, 15, 518, 184, 368, 276,
    489, 141, 430, 188, 578, 549, 162, 3, 559, 448, 256, 11, 489, 86, 329, 262,
    339, 99, 372, 143, 453, 469, 125, 2, 425, 415, 197, 4, 339, 62, 333, 197,
    416, 125, 383, 124, 523, 498, 117, 1, 496, 460, 205, 4, 417, 82, 370, 202,
    610, 229, 522, 396, 693, 721, 451, 36, 687, 622, 459, 44, 608, 185, 450, 399,
    672, 278, 580, 262, 759, 748, 341, 10, 752, 700, 475, 44, 671, 237, 561, 426,
    609, 223, 570, 232, 709, 704, 285, 6, 701, 673, 404, 23, 609, 181, 560, 355,
    386, 146, 296, 186, 451, 479, 224, 4, 447, 403, 328, 29, 395, 128, 285, 251,
    575, 397, 512, 315, 630, 780, 435, 14, 630, 695, 560, 70, 578, 365, 525, 388,
    598, 307, 570, 212, 675, 732, 286, 5, 671, 717, 411, 23, 599, 270, 567, 338,
    441, 341, 292, 261, 352, 514, 113, 2, 352, 606, 386, 31, 441, 350, 424, 380,
    429, 252, 335, 270, 335, 371, 141, 3, 334, 393, 248, 24, 429, 252, 299, 343,
    320, 241, 298, 163, 254, 440, 104, 1, 253, 501, 261, 8, 324, 249, 343, 245,
    474, 229, 312, 209, 448, 412, 110, 2, 446, 477, 304, 15, 474, 231, 347, 309,
    388, 253, 318, 171, 341, 453, 114, 1, 339, 519, 268, 6, 386, 258, 357, 259,
    520, 428, 364, 219, 507, 615, 254, 10, 507, 636, 566, 101, 521, 427, 374, 462,
    477, 281, 328, 151, 526, 538, 187, 2, 526, 555, 501, 42, 478, 286, 412, 334,
    389, 311, 272, 191, 351, 544, 302, 7, 351, 531, 579, 91, 384, 318, 337, 390,
    475, 342, 299, 205, 469, 551, 256, 4, 468, 552, 566, 74, 475, 345, 368, 407,
    252, 148, 150, 252, 85, 194, 6, 0, 85, 365, 231, 14, 252, 154, 184, 252,
    364, 152, 255, 152, 335, 382, 90, 0, 329, 405, 221, 4, 369, 155, 293, 223,
    451, 108, 385, 162, 525, 525, 219, 2, 521, 343, 398, 20, 451, 67, 326, 260,
    424, 171, 455, 226, 503, 654, 365, 11, 499, 505, 548, 66, 424, 133, 376, 366,
    525, 265, 502, 226, 587, 702, 394, 10, 585, 525, 566, 58, 525, 209, 439, 333,
    378, 61, 308, 167, 459, 435, 229, 7, 489, 294, 359, 25, 379, 29, 201, 274,
    387, 64, 359, 129, 476, 458, 160, 1, 497, 319, 317, 16, 386, 23, 289, 264,
    472, 76, 397, 289, 570, 522, 351, 17, 600, 392, 500, 66, 472, 48, 296, 374,
    566, 130, 467, 220, 657, 604, 324, 6, 662, 432, 515, 49, 566, 78, 377, 386,
    314, 72, 336, 121, 365, 417, 159, 1, 400, 342, 295, 13, 314, 43, 274, 217,
    381, 97, 362, 110, 450, 455, 174, 2, 455, 354, 305, 15, 381, 57, 310, 228,
    500, 151, 454, 192, 568, 584, 312, 5, 571, 446, 471, 32, 500, 111, 382, 303,
    416, 220, 96, 243, 308, 312, 338, 18, 331, 444, 507, 137, 416, 221, 155, 405,
    411, 154, 244, 146, 382, 361, 171, 1, 391, 312, 415, 30, 411, 151, 268, 299,
    378, 408, 238, 285, 243, 623, 371, 18, 243, 582, 648, 167, 379, 416, 347, 464,
    524, 252, 255, 211, 539, 473, 248, 4, 540, 446, 557, 75, 524, 265, 371, 426,
    433, 266, 255, 169, 451, 506, 292, 3, 451, 461, 579, 75, 432, 268, 339, 376,
    464, 95, 369, 130, 537, 490, 195, 1, 551, 367, 381, 20, 464, 58, 296, 276,
    559, 320, 481, 312, 615, 700, 556, 42, 615, 649, 653, 116, 559, 298, 422, 449,
    558, 235, 531, 258, 625, 658, 426, 14, 633, 625, 568, 48, 561, 207, 496, 337,
    404, 115, 0, 0, 441, 123, 0, 0, 441, 123, 0, 0, 426, 382, 312, 184,
    515, 349, 0, 0, 561, 381, 0, 0, 561, 381, 0, 0, 515, 568, 399, 264,
    525, 448, 3, 0, 573, 489, 3, 0, 573, 496, 21, 11, 526, 677, 530, 355,
    319, 133, 0, 0, 348, 141, 0, 0, 348, 141, 0, 0, 336, 371, 291, 137,
    451, 448, 3, 0, 495, 489, 3, 0, 495, 499, 21, 11, 453, 674, 529, 304,
    303, 429, 36, 0, 168, 348, 0, 0, 168, 348, 2, 28, 303, 503, 326, 378,
    448, 651, 91, 0, 369, 645, 27, 0, 369, 645, 28, 59, 448, 658, 299, 417,
    210, 363, 22, 0, 117, 276, 0, 0, 117, 276, 0, 15, 213, 385, 193, 266,
    321, 343, 14, 0, 252, 255, 0, 0, 252, 255, 0, 30, 324, 404, 243, 310,
    287, 677, 184, 0, 57, 669, 72, 0, 57, 669, 72, 20, 288, 677, 345, 392,
    276, 575, 64, 0, 174, 561, 15, 0, 174, 561, 15, 15, 269, 590, 232, 297,
    351, 628, 84, 0, 267, 624, 24, 0, 267, 624, 24, 26, 351, 631, 239, 329,
    204, 240, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 204, 354, 354, 204,
    259, 391, 15, 0, 195, 339, 0, 0, 195, 339, 0, 29, 259, 416, 180, 302,
    428, 250, 0, 0, 471, 273, 0, 0, 471, 274, 3, 2, 434, 542, 435, 241,
    518, 198, 0, 0, 564, 216, 0, 0, 564, 218, 3, 2, 530, 526, 438, 304,
    422, 393, 6, 0, 441, 405, 0, 0, 441, 405, 0, 12, 424, 494, 237, 190,
    370, 511, 36, 0, 318, 480, 0, 0, 318, 480, 0, 42, 371, 528, 210, 332,
    66, 72, 72, 66, 713, 777, 777, 713, 713, 777, 777, 713, 66, 72, 72, 66,
    589, 196, 99, 503, 454, 375, 271, 547, 411, 199, 352, 423, 374, 19, 19, 375,
    625, 89, 388, 713, 447, 395, 429, 741, 389, 534, 451, 708, 324, 36, 101, 649,
    685, 205, 186, 675, 645, 376, 377, 645, 569, 408, 406, 570, 511, 109, 109, 511,
    586, 255, 106, 531, 594, 407, 299, 419, 554, 374, 439, 304, 506, 104, 113, 260,
    505, 125, 144, 510, 393, 273, 275, 368, 322, 338, 308, 301, 299, 78, 70, 281,
    604, 151, 199, 603, 544, 329, 363, 506, 444, 439, 318, 447, 396, 74, 55, 407,
    605, 174, 146, 586, 534, 354, 340, 482, 455, 370, 392, 393, 412, 77, 76, 353,
    567, 144, 131, 571, 448, 315, 295, 453, 372, 366, 349, 389, 351, 89, 74, 366,
    644, 262, 291, 644, 709, 571, 582, 710, 636, 421, 385, 636, 528, 58, 52, 528,
    677, 327, 234, 671, 751, 602, 525, 680, 700, 482, 519, 522, 622, 148, 105, 451,
    649, 282, 281, 649, 709, 559, 555, 705, 630, 483, 482, 626, 525, 99, 96, 523,
    608, 185, 387, 624, 551, 337, 632, 693, 435, 591, 621, 679, 377, 147, 294, 610,
    471, 167, 60, 380, 452, 101, 275, 176, 438, 241, 230, 14, 401, 41, 34, 0,
    528, 196, 133, 477, 461, 362, 263, 492, 396, 292, 428, 406, 357, 49, 65, 358,
    538, 164, 202, 571, 410, 317, 382, 580, 309, 396, 407, 520, 276, 77, 111, 474,
    541, 179, 167, 544, 462, 341, 341, 481, 405, 370, 385, 416, 368, 84, 87, 376,
    686, 306, 316, 688, 719, 573, 588, 731, 648, 521, 517, 667, 578, 121, 124, 597,
    429, 76, 143, 480, 247, 270, 261, 429, 35, 410, 185, 378, 205, 206, 167, 441,
    411, 92, 115, 457, 464, 319, 292, 510, 310, 329, 288, 488, 383, 98, 218, 473,
    423, 85, 130, 353, 398, 295, 272, 279, 261, 385, 244, 246, 312, 90, 146, 331,
    353, 122, 70, 398, 236, 314, 188, 401, 159, 335, 260, 355, 242, 108, 114, 361,
    399, 108, 87, 380, 325, 312, 219, 354, 238, 362, 246, 313, 286, 111, 122, 347,
    372, 194, 181, 402, 220, 489, 430, 446, 60, 512, 433, 435, 265, 230, 263, 404,
    456, 124, 223, 383, 354, 348, 417, 285, 47, 525, 428, 285, 182, 172, 331, 383,
    435, 161, 216, 397, 388, 439, 375, 429, 227, 522, 311, 420, 252, 129, 203, 384,
    451, 215, 215, 461, 452, 502, 433, 565, 313, 545, 398, 549, 330, 166, 235, 451,
    391, 201, 169, 426, 320, 466, 328, 501, 206, 511, 322, 480, 257, 180, 182, 409,
    427, 186, 197, 428, 395, 463, 368, 493, 268, 533, 342, 483, 292, 173, 207, 416,
    447, 89, 30, 470, 89, 300, 6, 383, 6, 205, 175, 354, 146, 36, 66, 471,
    661, 136, 90, 632, 576, 367, 323, 663, 367, 496, 304, 502, 436, 197, 168, 553,
    381, 75, 26, 294, 117, 256, 22, 110, 4, 284, 67, 0, 229, 49, 48, 229,
    465, 133, 109, 452, 410, 356, 254, 457, 302, 429, 302, 408, 346, 169, 165, 426,
    389, 86, 93, 391, 206, 272, 238, 339, 79, 361, 268, 295, 226, 114, 144, 365,
    556, 362, 202, 486, 522, 583, 466, 522, 438, 110, 253, 438, 401, 35, 36, 402,
    556, 582, 381, 556, 606, 792, 617, 576, 606, 471, 281, 448, 556, 328, 36, 402,
    349, 119, 328, 448, 100, 461, 321, 427, 5, 219, 174, 420, 0, 0, 72, 387,
    568, 485, 345, 560, 619, 623, 638, 566, 606, 380, 379, 524, 556, 206, 130, 476,
    470, 231, 286, 478, 393, 393, 373, 390, 357, 225, 195, 356, 325, 30, 30, 325,
    594, 410, 358, 588, 602, 475, 493, 611, 591, 262, 262, 591, 541, 96, 96, 542,
    511, 245, 402, 528, 427, 432, 571, 572, 367, 278, 372, 552, 332, 19, 180, 507,
    463, 226, 308, 500, 343, 377, 405, 488, 301, 229, 225, 474, 275, 12, 62, 435,
    518, 333, 259, 490, 521, 474, 427, 395, 505, 252, 224, 357, 462, 72, 19, 327,
    492, 316, 343, 492, 493, 500, 512, 498, 468, 263, 259, 475, 429, 66, 71, 434,
    490, 285, 258, 486, 411, 391, 400, 418, 385, 209, 216, 390, 352, 27, 28, 357,
    524, 362, 554, 534, 535, 626, 741, 581, 446, 349, 472, 579, 402, 53, 282, 531,
    603, 529, 572, 603, 656, 769, 776, 657, 636, 567, 678, 655, 575, 203, 268, 593,
    527, 472, 455, 526, 543, 617, 599, 534, 534, 343, 317, 519, 490, 143, 105, 476,
    517, 480, 483, 516, 548, 676, 654, 537, 532, 408, 375, 519, 487, 165, 138, 475,
    606, 83, 113, 624, 546, 272, 327, 548, 341, 435, 470, 342, 280, 375, 288, 280,
    528, 86, 49, 475, 482, 259, 129, 496, 344, 239, 208, 361, 304, 186, 267, 304,
    628, 107, 55, 548, 663, 304, 213, 478, 558, 390, 371, 284, 489, 262, 340, 220,
    670, 129, 107, 638, 632, 344, 273, 650, 516, 428, 410, 520, 456, 299, 344, 456,
    561, 68, 105, 612, 491, 253, 285, 653, 299, 409, 395, 531, 232, 348, 277, 461,
    543, 71, 62, 535, 487, 243, 220, 488, 357, 366, 350, 357, 302, 273, 282, 302,
    591, 89, 75, 576, 557, 274, 247, 559, 416, 398, 391, 418, 352, 308, 324, 348,
    617, 254, 254, 617, 645, 451, 437, 645, 421, 577, 564, 421, 325, 380, 380, 325,
    713, 261, 261, 713, 774, 432, 519, 773, 691, 571, 544, 671, 583, 468, 427, 583,
    703, 298, 187, 675, 701, 490, 384, 615, 627, 526, 549, 458, 564, 326, 441, 383,
    668, 155, 285, 704, 614, 368, 427, 675, 386, 532, 487, 582, 316, 417, 306, 523,
    685, 234, 227, 683, 675, 449, 431, 675, 565, 535, 532, 566, 490, 376, 375, 492,
    397, 103, 47, 375, 526, 365, 253, 333, 441, 390, 314, 75, 375, 316, 327, 0,
    545, 200, 427, 575, 613, 407, 608, 633, 440, 563, 630, 618, 353, 467, 440, 552,
    486, 127, 144, 501, 554, 269, 267, 529, 414, 401, 392, 410, 359, 265, 249, 359,
    546, 150, 223, 569, 500, 317, 382, 616, 346, 424, 447, 554, 292, 320, 330, 501,
    551, 190, 76, 463, 559, 331, 210, 425, 492, 371, 333, 292, 440, 244, 340, 232,
    556, 167, 95, 514, 523, 362, 265, 563, 429, 409, 429, 451, 385, 276, 368, 386,
    477, 89, 86, 476, 393, 240, 214, 383, 304, 317, 315, 296, 264, 247, 253, 256,
    516, 120, 106, 506, 476, 284, 269, 481, 377, 363, 343, 372, 329, 274, 280, 322,
    492, 354, 232, 446, 505, 313, 379, 533, 412, 377, 317, 441, 375, 329, 443, 375,
    607, 286, 315, 610, 648, 506, 509, 643, 568, 576, 556, 578, 501, 427, 388, 516,
    593, 329, 199, 572, 603, 487, 382, 534, 552, 476, 503, 413, 502, 330, 383, 353,
    564, 234, 259, 565, 540, 429, 461, 542, 448, 497, 482, 444, 395, 370, 330, 394,
    599, 276, 280, 599, 587, 461, 468, 596, 513, 517, 521, 530, 454, 372, 374, 473,
    381, 108, 89, 379, 320, 300, 218, 401, 211, 401, 253, 366, 237, 207, 149, 343,
    460, 344, 118, 383, 457, 447, 325, 145, 420, 209, 163, 3, 387, 72, 0, 0,
    497, 293, 273, 497, 459, 448, 444, 466, 438, 250, 261, 441, 401, 45, 45, 404,
    560, 328, 569, 573, 582, 652, 676, 622, 426, 603, 517, 609, 359, 114, 247, 556,
    490, 473, 437, 490, 451, 626, 639, 458, 361, 316, 350, 364, 328, 37, 37, 328,
    549, 481, 402, 546, 583, 680, 598, 498, 556, 502, 452, 403, 510, 165, 57, 364,
    586, 502, 490, 586, 590, 663, 693, 626, 536, 411, 481, 599, 490, 89, 161, 547,
    546, 343, 334, 547, 561, 585, 527, 535, 525, 351, 328, 510, 482, 86, 69, 468,
    561, 453, 438, 562, 568, 615, 607, 573, 538, 456, 462, 544, 492, 91, 100, 498,
    522, 324, 40, 399, 446, 425, 161, 435, 429, 140, 441, 457, 394, 36, 304, 520,
    523, 430, 27, 329, 551, 501, 171, 360, 540, 213, 434, 402, 496, 122, 288, 505,
    545, 324, 47, 443, 499, 464, 162, 483, 480, 169, 445, 498, 440, 47, 333, 541,
    642, 535, 215, 621, 693, 706, 449, 679, 676, 360, 713, 698, 619, 198, 428, 637,
    597, 442, 241, 591, 619, 661, 409, 645, 561, 330, 715, 650, 511, 102, 551, 600,
    680, 479, 215, 657, 726, 700, 402, 717, 703, 406, 720, 729, 644, 180, 520, 677,
    639, 504, 82, 540, 690, 681, 314, 589, 681, 386, 607, 647, 625, 244, 392, 637,
    645, 474, 153, 608, 683, 672, 342, 663, 657, 337, 669, 684, 603, 144, 490, 647,
    399, 429, 118, 360, 424, 543, 297, 394, 393, 295, 557, 426, 360, 118, 439, 402,
    386, 252, 1, 0, 351, 306, 82, 0, 385, 154, 251, 43, 356, 95, 187, 317,
    407, 372, 61, 324, 386, 427, 190, 354, 366, 157, 426, 375, 335, 61, 306, 402,
    456, 301, 116, 438, 359, 421, 210, 483, 327, 162, 463, 490, 298, 29, 396, 482,
    493, 361, 62, 420, 481, 478, 190, 459, 465, 203, 469, 473, 428, 78, 374, 492,
    465, 320, 49, 369, 419, 429, 154, 402, 396, 161, 415, 420, 363, 49, 340, 467,
    526, 557, 81, 392, 573, 790, 331, 431, 573, 505, 659, 530, 526, 352, 392, 526,
    640, 445, 438, 645, 702, 759, 620, 702, 696, 642, 820, 702, 631, 329, 652, 645,
    550, 395, 163, 516, 591, 594, 310, 573, 573, 340, 608, 587, 526, 176, 455, 554,
    591, 499, 172, 555, 640, 688, 365, 613, 627, 377, 676, 635, 574, 199, 487, 595,
    427, 257, 146, 424, 91, 430, 164, 291, 15, 117, 472, 339, 251, 62, 260, 345,
    516, 502, 156, 436, 395, 567, 397, 358, 351, 166, 635, 451, 438, 138, 238, 407,
    529, 272, 184, 356, 380, 465, 215, 216, 303, 144, 539, 234, 394, 62, 289, 222,
    526, 317, 73, 393, 329, 407, 164, 292, 291, 82, 456, 357, 396, 87, 172, 432,
    377, 258, 73, 280, 214, 404, 150, 183, 192, 106, 424, 226, 282, 74, 192, 292,
    429, 281, 88, 333, 302, 443, 176, 240, 276, 131, 464, 285, 352, 93, 211, 324,
    533, 376, 73, 273, 222, 674, 253, 10, 5, 251, 674, 292, 273, 68, 285, 401,
    384, 419, 219, 482, 231, 728, 374, 487, 194, 311, 691, 524, 363, 200, 408, 416,
    532, 322, 82, 406, 438, 671, 261, 344, 291, 246, 684, 462, 371, 56, 352, 460,
    571, 322, 76, 237, 437, 575, 186, 2, 336, 186, 589, 145, 415, 76, 369, 264,
    395, 359, 38, 327, 263, 686, 298, 252, 207, 212, 641, 446, 323, 106, 253, 468,
    347, 320, 43, 207, 215, 592, 212, 143, 141, 210, 614, 223, 208, 43, 320, 281,
    425, 310, 73, 325, 278, 640, 233, 241, 175, 221, 645, 339, 299, 68, 324, 351,
    458, 349, 72, 339, 365, 661, 251, 266, 277, 230, 659, 378, 351, 80, 314, 396,
    509, 218, 96, 245, 362, 402, 101, 0, 322, 122, 300, 34, 411, 58, 192, 178,
    324, 264, 66, 210, 30, 340, 133, 0, 0, 86, 346, 47, 186, 37, 169, 194,
    229, 154, 16, 357, 18, 257, 166, 390, 0, 59, 302, 471, 219, 81, 132, 477,
    509, 352, 313, 509, 500, 590, 427, 555, 406, 380, 726, 557, 369, 102, 642, 512,
    459, 509, 313, 457, 499, 690, 488, 498, 490, 434, 715, 500, 449, 244, 495, 459,
    450, 408, 98, 396, 456, 471, 222, 432, 447, 233, 461, 445, 410, 115, 386, 447,
    537, 540, 278, 531, 578, 701, 451, 579, 568, 459, 722, 582, 521, 263, 592, 537,
    481, 514, 111, 407, 515, 666, 297, 445, 502, 389, 590, 477, 459, 230, 451, 478,
    492, 492, 210, 471, 518, 627, 363, 513, 504, 359, 634, 523, 463, 191, 513, 493,
    484, 170, 1, 318, 376, 311, 62, 348, 348, 102, 305, 362, 318, 2, 213, 490,
    507, 217, 42, 449, 355, 401, 129, 489, 309, 135, 415, 504, 284, 4, 294, 549,
    563, 335, 5, 284, 556, 475, 158, 309, 535, 164, 440, 359, 489, 63, 217, 506,
    516, 261, 13, 350, 408, 395, 119, 381, 378, 119, 390, 420, 347, 13, 282, 518,
    546, 259, 18, 383, 462, 440, 127, 417, 426, 141, 434, 452, 391, 21, 270, 543,
    576, 369, 152, 549, 491, 542, 314, 600, 408, 213, 627, 616, 374, 29, 445, 582,
    612, 409, 60, 514, 601, 570, 231, 561, 573, 234, 568, 592, 525, 66, 417, 612,
    440, 278, 30, 303, 360, 374, 127, 330, 339, 132, 369, 349, 311, 35, 271, 430,
    511, 421, 116, 464, 514, 572, 261, 507, 495, 270, 563, 519, 454, 99, 455, 512,
    440, 536, 78, 233, 297, 418, 298, 9, 294, 134, 395, 183, 416, 221, 142, 242,
    367, 420, 101, 422, 179, 510, 288, 314, 168, 240, 441, 382, 357, 266, 141, 364,
    381, 351, 109, 463, 211, 423, 228, 447, 195, 124, 479, 487, 288, 101, 197, 463,
    345, 375, 73, 343, 187, 329, 243, 280, 183, 70, 435, 383, 276, 78, 136, 419,
    441, 313, 82, 262, 247, 367, 187, 174, 231, 70, 460, 230, 301, 29, 188, 272,
    391, 372, 72, 302, 255, 375, 240, 240, 246, 79, 475, 314, 309, 62, 174, 340,
    446, 583, 114, 429, 307, 497, 396, 369, 294, 164, 573, 580, 416, 221, 155, 600,
    357, 450, 177, 308, 27, 380, 345, 132, 0, 85, 576, 239, 242, 116, 200, 225,
    420, 521, 121, 293, 349, 555, 397, 202, 336, 195, 633, 347, 384, 135, 206, 313,
    478, 450, 108, 362, 265, 484, 330, 291, 231, 101, 599, 396, 319, 51, 221, 361,
    438, 482, 115, 337, 287, 546, 382, 267, 258, 134, 628, 372, 336, 85, 210, 330,
    531, 577, 199, 500, 562, 690, 393, 546, 555, 412, 666, 556, 509, 221, 566, 530,
    382, 352, 349, 186, 424, 18, 43, 434, 428, 20, 42, 417, 385, 355, 342, 191,
    283, 296, 370, 183, 351, 11, 106, 440, 368, 14, 106, 453, 282, 322, 367, 175,
    274, 266, 267, 267, 482, 25, 26, 468, 481, 25, 26, 469, 271, 266, 262, 264,
    287, 424, 422, 301, 478, 38, 34, 487, 479, 40, 37, 485, 290, 427, 425, 301,
    253, 366, 389, 224, 430, 32, 52, 427, 429, 32, 50, 435, 262, 364, 382, 225,
    498, 546, 562, 267, 646, 79, 172, 664, 669, 90, 172, 664, 500, 549, 555, 265,
    240, 552, 478, 275, 603, 367, 227, 683, 603, 367, 227, 683, 240, 552, 478, 274,
    400, 415, 497, 210, 523, 53, 234, 531, 522, 58, 233, 523, 382, 420, 498, 203,
    384, 358, 458, 299, 611, 65, 160, 633, 611, 65, 167, 637, 369, 353, 466, 300,
    392, 500, 489, 395, 702, 162, 167, 712, 702, 162, 167, 712, 392, 501, 490, 393,
    260, 588, 576, 355, 609, 244, 142, 635, 614, 245, 134, 636, 287, 602, 571, 365,
    339, 585, 588, 316, 657, 162, 187, 654, 658, 164, 187, 654, 335, 584, 587, 319,
    161, 484, 391, 423, 431, 197, 35, 421, 459, 190, 34, 418, 159, 451, 390, 395,
    158, 398, 386, 228, 376, 101, 46, 419, 378, 96, 42, 420, 179, 398, 360, 240,
    241, 711, 713, 411, 600, 458, 137, 683, 600, 458, 137, 683, 241, 711, 713, 411,
    391, 616, 575, 180, 603, 143, 330, 566, 605, 140, 330, 577, 431, 620, 605, 183,
    226, 571, 580, 255, 612, 277, 229, 611, 646, 252, 202, 623, 323, 601, 617, 341,
    273, 599, 610, 298, 596, 239, 236, 613, 592, 242, 237, 611, 263, 597, 608, 291,
    221, 206, 220, 201, 354, 10, 25, 419, 363, 11, 25, 420, 228, 210, 225, 187,
    241, 217, 211, 260, 436, 17, 11, 424, 432, 17, 11, 422, 238, 215, 211, 255,
    294, 302, 314, 278, 654, 109, 149, 642, 653, 109, 149, 642, 288, 302, 314, 271,
    289, 401, 399, 320, 661, 167, 135, 677, 661, 168, 135, 680, 288, 401, 399, 325,
    363, 381, 394, 308, 697, 133, 160, 679, 698, 133, 160, 679, 363, 381, 395, 308,
    192, 252, 244, 203, 425, 38, 32, 428, 427, 37, 31, 429, 208, 259, 242, 212,
    240, 363, 518, 201, 429, 105, 162, 396, 429, 105, 167, 421, 240, 363, 518, 201,
    333, 472, 423, 75, 429, 71, 362, 355, 429, 71, 362, 355, 333, 473, 424, 75,
    222, 418, 426, 216, 509, 267, 264, 502, 509, 267, 264, 502, 225, 427, 427, 216,
    160, 468, 426, 217, 393, 214, 115, 473, 373, 214, 115, 473, 160, 468, 426, 215,
    213, 341, 347, 173, 421, 88, 151, 417, 421, 88, 151, 409, 214, 342, 345, 166,
    200, 432, 434, 195, 443, 156, 157, 440, 444, 156, 157, 435, 205, 433, 434, 191,
    264, 559, 598, 269, 434, 147, 576, 489, 434, 147, 576, 489, 264, 559, 598, 269,
    85, 538, 543, 373, 387, 371, 363, 606, 387, 371, 363, 606, 85, 538, 543, 373,
    378, 455, 509, 171, 561, 208, 290, 515, 561, 208, 290, 515, 378, 455, 509, 171,
    191, 552, 525, 244, 496, 357, 242, 535, 496, 357, 242, 535, 191, 552, 525, 243,
    207, 558, 558, 215, 515, 309, 306, 523, 515, 309, 306, 523, 207, 558, 559, 214,
    251, 571, 575, 171, 527, 259, 367, 463, 527, 259, 377, 465, 250, 571, 583, 170,
    205, 586, 586, 210, 497, 333, 323, 503, 498, 334, 323, 502, 205, 588, 586, 210,
    272, 326, 329, 285, 400, 14, 16, 403, 400, 16, 16, 401, 265, 333, 325, 272,
    327, 519, 515, 328, 601, 83, 85, 604, 597, 86, 86, 602, 323, 521, 512, 312,
    211, 338, 329, 212, 386, 32, 29, 379, 388, 34, 30, 379, 212, 336, 327, 208,
    319, 573, 510, 124, 501, 83, 198, 429, 504, 97, 198, 430, 323, 594, 509, 122,
    288, 543, 556, 230, 537, 119, 167, 526, 535, 118, 166, 522, 284, 549, 549, 219,
    246, 507, 504, 242, 523, 113, 120, 525, 517, 116, 120, 518, 238, 510, 502, 232,
    346, 337, 309, 380, 662, 104, 52, 610, 661, 108, 55, 610, 339, 338, 312, 379,
    346, 335, 341, 337, 655, 81, 82, 656, 652, 82, 84, 655, 336, 336, 342, 329,
    233, 395, 395, 230, 482, 101, 91, 476, 482, 104, 94, 474, 229, 401, 389, 218,
    266, 550, 555, 265, 567, 238, 248, 576, 564, 239, 252, 572, 261, 551, 552, 256,
    412, 398, 365, 262, 432, 181, 153, 383, 447, 415, 305, 96, 395, 145, 0, 0,
    433, 380, 430, 280, 460, 235, 323, 381, 467, 331, 219, 47, 412, 113, 0, 0,
    580, 459, 577, 218, 625, 304, 551, 371, 631, 426, 280, 60, 568, 179, 0, 0,
    602, 485, 503, 374, 657, 346, 344, 581, 657, 522, 396, 168, 602, 297, 6, 1,
    588, 675, 654, 359, 648, 537, 539, 579, 648, 644, 432, 158, 594, 391, 1, 0,
    601, 609, 628, 382, 652, 363, 453, 615, 656, 607, 486, 189, 596, 256, 0, 0,
    350, 309, 407, 197, 344, 138, 326, 298, 375, 260, 190, 23, 299, 41, 0, 0,
    371, 410, 446, 225, 399, 245, 308, 336, 407, 383, 227, 52, 360, 140, 0, 0,
    543, 643, 629, 328, 597, 444, 487, 544, 597, 627, 458, 149, 548, 315, 0, 0,
    303, 490, 459, 377, 141, 346, 242, 498, 141, 498, 363, 144, 238, 472, 95, 0,
    408, 684, 519, 482, 297, 695, 384, 611, 297, 732, 335, 142, 408, 680, 129, 0,
    356, 433, 344, 357, 300, 370, 212, 483, 300, 458, 237, 78, 356, 422, 37, 0,
    294, 392, 268, 344, 217, 331, 170, 443, 218, 403, 179, 58, 294, 377, 26, 0,
    480, 674, 515, 556, 408, 685, 401, 672, 408, 725, 341, 193, 480, 665, 106, 0,
    298, 622, 445, 398, 126, 617, 351, 562, 126, 652, 280, 92, 280, 616, 91, 0,
    464, 538, 478, 372, 426, 513, 411, 501, 426, 561, 234, 76, 464, 513, 49, 0,
    316, 540, 384, 401, 240, 518, 275, 559, 240, 584, 258, 104, 305, 533, 59, 0,
    405, 569, 431, 470, 345, 566, 338, 624, 345, 616, 252, 114, 406, 568, 70, 0,
    204, 242, 250, 240, 5, 39, 96, 394, 24, 198, 11, 36, 204, 240, 2, 0,
    261, 501, 276, 330, 204, 488, 175, 432, 204, 532, 191, 70, 259, 490, 26, 0,
    216, 359, 248, 305, 135, 306, 156, 389, 135, 356, 147, 44, 219, 353, 23, 0,
    275, 406, 317, 288, 184, 323, 234, 375, 187, 390, 173, 41, 274, 370, 19, 0,
    506, 434, 399, 246, 550, 368, 351, 342, 551, 419, 188, 31, 504, 254, 2, 0,
    476, 589, 584, 304, 519, 445, 488, 459, 519, 551, 331, 86, 475, 298, 0, 0,
    417, 309, 341, 255, 441, 278, 318, 267, 407, 133, 83, 7, 349, 27, 0, 0,
    519, 287, 294, 324, 559, 223, 225, 385, 561, 232, 149, 36, 503, 91, 0, 0,
    321, 180, 270, 312, 301, 60, 163, 420, 344, 180, 186, 43, 256, 0, 0, 0,
    445, 284, 327, 336, 443, 149, 202, 413, 465, 234, 204, 65, 379, 25, 0, 0,
    486, 334, 363, 324, 480, 112, 165, 444, 524, 337, 288, 92, 430, 41, 0, 0,
    575, 526, 606, 466, 621, 449, 544, 468, 612, 335, 197, 51, 552, 156, 0, 0,
    577, 493, 512, 380, 615, 350, 402, 496, 617, 364, 249, 65, 551, 132, 0, 0,
    577, 513, 542, 386, 610, 236, 322, 579, 627, 513, 432, 173, 556, 151, 0, 0,
    384, 315, 354, 260, 390, 133, 187, 358, 414, 317, 266, 70, 346, 52, 0, 0,
    408, 614, 646, 304, 405, 231, 366, 439, 442, 627, 589, 218, 365, 160, 25, 3,
    437, 464, 525, 275, 458, 219, 371, 422, 473, 448, 354, 79, 415, 123, 0, 0,
    490, 512, 524, 320, 524, 283, 336, 489, 533, 517, 389, 121, 478, 201, 1, 0,
    257, 699, 399, 435, 132, 730, 275, 541, 132, 746, 344, 163, 210, 699, 152, 0,
    200, 469, 269, 320, 132, 430, 148, 438, 132, 498, 218, 83, 198, 454, 32, 0,
    325, 609, 392, 426, 249, 604, 272, 592, 249, 662, 303, 148, 309, 598, 80, 0,
    478, 360, 406, 292, 501, 161, 239, 429, 522, 370, 287, 72, 455, 94, 0, 0,
    543, 580, 591, 322, 587, 344, 432, 518, 592, 564, 410, 119, 536, 228, 0, 0,
    278, 331, 350, 144, 388, 32, 58, 371, 405, 105, 124, 329, 165, 347, 427, 97,
    311, 288, 389, 178, 379, 43, 175, 460, 375, 192, 332, 269, 48, 237, 516, 134,
    331, 280, 358, 251, 519, 50, 86, 507, 463, 153, 274, 402, 64, 215, 458, 167,
    261, 335, 330, 250, 389, 38, 28, 382, 358, 208, 198, 351, 41, 214, 428, 159,
    246, 333, 346, 241, 420, 43, 48, 419, 384, 141, 151, 371, 72, 268, 454, 122,
    387, 446, 494, 237, 560, 123, 270, 551, 476, 366, 471, 336, 63, 235, 506, 105,
    271, 553, 436, 337, 557, 327, 190, 640, 343, 506, 391, 455, 36, 201, 463, 236,
    322, 449, 449, 345, 602, 186, 200, 628, 460, 364, 374, 495, 45, 213, 526, 210,
    296, 563, 556, 354, 604, 215, 173, 631, 471, 455, 429, 522, 47, 264, 558, 217,
    319, 519, 532, 300, 605, 157, 189, 598, 498, 377, 411, 468, 62, 281, 553, 169,
    199, 323, 323, 209, 383, 55, 59, 386, 327, 166, 164, 326, 47, 237, 433, 111,
    189, 596, 562, 345, 474, 387, 125, 558, 226, 589, 515, 373, 11, 149, 547, 211,
    216, 531, 518, 259, 539, 279, 181, 520, 441, 452, 390, 452, 61, 282, 545, 164,
    294, 548, 552, 278, 561, 196, 216, 562, 445, 421, 441, 433, 50, 273, 555, 148,
    183, 200, 188, 197, 374, 40, 32, 378, 266, 128, 119, 285, 20, 128, 308, 89,
    207, 228, 224, 218, 401, 39, 40, 405, 321, 136, 132, 322, 35, 163, 359, 100,
    324, 318, 335, 285, 609, 134, 168, 596, 428, 268, 306, 391, 29, 153, 411, 103,
    331, 356, 361, 325, 619, 181, 176, 618, 453, 298, 311, 452, 37, 176, 464, 152,
    289, 151, 153, 289, 438, 39, 19, 218, 438, 39, 19, 218, 289, 151, 153, 289,
    275, 411, 377, 68, 360, 78, 392, 303, 335, 303, 398, 129, 49, 309, 480, 101,
    185, 379, 392, 177, 413, 302, 300, 405, 316, 350, 359, 321, 26, 210, 489, 113,
    155, 388, 424, 219, 341, 182, 179, 344, 241, 333, 339, 296, 16, 162, 427, 135,
    201, 371, 404, 150, 367, 148, 200, 359, 321, 243, 292, 267, 53, 260, 454, 79,
    164, 383, 378, 171, 365, 192, 158, 364, 280, 289, 272, 292, 33, 238, 460, 94,
    233, 452, 568, 198, 368, 157, 489, 399, 358, 257, 557, 392, 86, 351, 536, 105,
    71, 503, 528, 343, 388, 391, 391, 537, 221, 463, 430, 514, 22, 298, 523, 332,
    295, 448, 496, 104, 422, 192, 348, 407, 410, 267, 455, 264, 108, 348, 556, 92,
    178, 517, 489, 223, 412, 377, 262, 437, 298, 486, 414, 359, 30, 239, 499, 145,
    234, 524, 540, 168, 439, 290, 368, 401, 375, 415, 489, 302, 57, 309, 533, 117,
    182, 547, 549, 192, 428, 349, 336, 441, 329, 479, 469, 341, 40, 293, 534, 132,
    222, 231, 257, 160, 304, 20, 60, 344, 287, 181, 209, 207, 25, 188, 357, 51,
    237, 278, 289, 254, 378, 26, 29, 382, 298, 219, 227, 292, 19, 174, 419, 86,
    340, 379, 439, 169, 401, 71, 193, 347, 356, 367, 447, 159, 8, 189, 446, 94,
    311, 396, 424, 234, 525, 81, 137, 517, 394, 361, 410, 308, 24, 231, 557, 130,
    283, 450, 448, 290, 521, 104, 101, 526, 351, 423, 423, 363, 17, 213, 572, 163,
    187, 298, 299, 173, 323, 55, 58, 329, 233, 254, 252, 222, 13, 169, 398, 60,
    254, 481, 475, 149, 434, 191, 314, 363, 276, 493, 516, 170, 9, 221, 540, 161,
    210, 442, 441, 209, 416, 154, 160, 420, 262, 423, 431, 254, 11, 206, 533, 108,
    268, 190, 226, 205, 415, 24, 61, 382, 340, 111, 172, 285, 38, 135, 382, 196,
    306, 327, 291, 352, 568, 150, 67, 519, 389, 284, 254, 443, 27, 144, 461, 272,
    322, 305, 314, 304, 577, 112, 136, 574, 429, 233, 270, 421, 34, 174, 517, 256,
    172, 339, 327, 198, 352, 152, 117, 348, 207, 325, 315, 220, 8, 144, 434, 117,
    208, 321, 338, 163, 392, 125, 178, 351, 258, 298, 331, 205, 13, 184, 427, 109,
    307, 430, 490, 116, 447, 198, 454, 186, 336, 471, 562, 123, 24, 275, 539, 136,
    157, 503, 495, 273, 400, 349, 211, 502, 172, 501, 516, 259, 3, 167, 581, 178,
    225, 494, 504, 210, 450, 278, 300, 443, 272, 504, 525, 254, 11, 232, 570, 205,
    436, 331, 425, 107, 438, 139, 377, 167, 474, 330, 455, 98, 378, 46, 187, 321,
    550, 330, 448, 125, 587, 192, 429, 180, 597, 312, 457, 113, 531, 91, 138, 359,
    382, 296, 363, 98, 373, 158, 371, 134, 383, 222, 449, 68, 310, 23, 214, 297,
    502, 407, 478, 111, 532, 297, 472, 151, 533, 325, 497, 97, 477, 106, 191, 332,
    480, 349, 477, 89, 491, 216, 484, 123, 500, 276, 473, 74, 423, 41, 203, 323,
    611, 396, 658, 215, 657, 313, 687, 251, 657, 309, 647, 197, 591, 103, 393, 480,
    651, 489, 579, 299, 709, 405, 524, 402, 708, 470, 630, 300, 649, 271, 292, 568,
    605, 676, 683, 216, 660, 593, 669, 274, 660, 620, 703, 224, 605, 366, 364, 507,
    553, 535, 615, 106, 573, 358, 631, 115, 573, 413, 667, 92, 495, 89, 484, 367,
    622, 451, 597, 170, 665, 251, 600, 267, 676, 468, 649, 170, 607, 172, 391, 471,
    644, 586, 655, 147, 685, 400, 681, 174, 689, 467, 667, 156, 613, 135, 399, 464,
    631, 604, 647, 182, 677, 408, 651, 225, 681, 530, 691, 169, 614, 191, 394, 477,
    397, 399, 429, 166, 417, 242, 309, 210, 422, 317, 450, 77, 373, 107, 133, 330,
    440, 344, 438, 69, 450, 211, 452, 100, 459, 279, 467, 66, 393, 52, 212, 296,
    539, 559, 610, 164, 600, 436, 584, 236, 600, 583, 665, 151, 550, 339, 383, 444,
    585, 661, 630, 131, 646, 472, 657, 192, 648, 614, 694, 140, 591, 258, 432, 413,
    581, 617, 625, 134, 621, 401, 644, 177, 627, 546, 656, 118, 562, 185, 432, 396,
    484, 352, 425, 101, 409, 183, 401, 159, 423, 412, 452, 33, 484, 234, 362, 337,
    526, 492, 493, 81, 489, 441, 531, 123, 489, 515, 595, 95, 513, 386, 382, 441,
    398, 463, 369, 149, 253, 356, 285, 210, 257, 476, 507, 80, 363, 390, 167, 358,
    417, 360, 477, 153, 312, 278, 422, 154, 310, 288, 462, 73, 381, 257, 215, 375,
    424, 242, 393, 115, 377, 150, 364, 140, 388, 257, 433, 49, 424, 168, 241, 306,
    360, 265, 363, 130, 305, 229, 363, 150, 305, 241, 419, 69, 364, 213, 186, 313,
    529, 603, 648, 245, 438, 550, 595, 410, 438, 666, 693, 157, 529, 562, 413, 502,
    376, 498, 525, 199, 228, 467, 508, 242, 228, 585, 654, 139, 378, 450, 367, 408,
    426, 395, 469, 218, 387, 365, 476, 300, 387, 459, 624, 136, 408, 362, 327, 419,
    467, 531, 489, 198, 408, 521, 510, 307, 408, 612, 605, 119, 458, 497, 355, 452,
    490, 445, 526, 227, 459, 430, 538, 271, 459, 489, 625, 141, 490, 401, 362, 446,
    252, 178, 466, 154, 0, 6, 327, 154, 0, 30, 361, 98, 252, 148, 177, 267,
    372, 283, 371, 75, 304, 231, 391, 88, 292, 200, 419, 40, 367, 150, 256, 287,
    364, 342, 416, 121, 284, 303, 392, 141, 285, 327, 444, 66, 353, 251, 242, 327,
    417, 399, 577, 275, 433, 175, 520, 387, 450, 411, 600, 141, 391, 93, 242, 385,
    476, 348, 498, 127, 465, 167, 475, 186, 491, 364, 556, 64, 442, 120, 399, 296,
    525, 550, 598, 150, 564, 388, 602, 206, 568, 511, 635, 88, 512, 203, 422, 349,
    443, 315, 360, 337, 442, 201, 280, 396, 442, 209, 498, 183, 357, 15, 147, 329,
    537, 274, 272, 411, 582, 265, 283, 360, 567, 151, 403, 211, 510, 64, 97, 413,
    400, 258, 306, 368, 429, 259, 322, 351, 367, 74, 344, 148, 314, 0, 88, 370,
    492, 308, 343, 342, 480, 99, 146, 449, 532, 318, 532, 153, 426, 30, 171, 350,
    376, 228, 260, 281, 366, 114, 160, 312, 396, 207, 427, 97, 308, 13, 148, 289,
    497, 296, 343, 310, 494, 151, 220, 383, 517, 242, 499, 117, 421, 17, 176, 336,
    622, 418, 479, 339, 665, 310, 433, 390, 661, 293, 612, 177, 589, 86, 277, 449,
    588, 472, 529, 360, 599, 307, 449, 415, 591, 294, 629, 153, 498, 36, 300, 425,
    576, 451, 531, 354, 612, 421, 533, 382, 567, 193, 603, 166, 500, 45, 293, 419,
    631, 520, 569, 353, 656, 273, 400, 471, 669, 421, 661, 165, 582, 76, 320, 420,
    481, 395, 364, 254, 534, 307, 295, 288, 534, 338, 463, 128, 485, 180, 160, 336,
    497, 442, 467, 262, 507, 155, 213, 350, 517, 244, 463, 98, 456, 61, 193, 283,
    372, 337, 366, 266, 355, 115, 176, 372, 400, 338, 500, 113, 313, 39, 175, 270,
    417, 310, 362, 246, 420, 168, 253, 310, 435, 266, 475, 74, 358, 34, 208, 263,
    563, 491, 514, 396, 612, 405, 441, 497, 612, 484, 672, 204, 559, 262, 387, 437,
    545, 574, 575, 283, 580, 358, 432, 414, 585, 498, 643, 138, 523, 163, 341, 352,
    520, 509, 556, 260, 537, 256, 415, 374, 556, 435, 629, 111, 477, 87, 355, 321,
    477, 321, 386, 113, 447, 270, 363, 145, 449, 325, 457, 62, 477, 239, 241, 342,
    376, 295, 357, 120, 333, 220, 342, 152, 338, 341, 441, 34, 373, 229, 270, 290,
    533, 402, 499, 161, 541, 339, 537, 228, 543, 463, 620, 102, 533, 327, 385, 395,
    437, 383, 450, 150, 438, 345, 496, 235, 438, 469, 608, 83, 432, 325, 369, 357,
    518, 345, 370, 328, 558, 305, 344, 325, 553, 295, 501, 68, 502, 121, 245, 327,
    478, 329, 413, 273, 498, 221, 342, 329, 502, 300, 523, 67, 437, 58, 281, 283,
    587, 581, 610, 273, 634, 392, 533, 390, 636, 556, 683, 106, 577, 226, 463, 354,
    545, 416, 549, 216, 588, 312, 529, 278, 588, 390, 659, 94, 530, 152, 476, 348,
    240, 361, 299, 97, 419, 292, 47, 35, 62, 56, 278, 313, 153, 340, 412, 221,
    282, 336, 246, 59, 334, 293, 137, 20, 30, 116, 323, 314, 222, 288, 343, 251,
    279, 445, 406, 165, 360, 380, 197, 49, 43, 170, 360, 395, 262, 379, 448, 315,
    248, 361, 293, 119, 297, 365, 199, 35, 18, 115, 321, 352, 195, 294, 359, 272,
    284, 377, 321, 108, 362, 374, 184, 28, 35, 160, 377, 335, 221, 315, 394, 255,
    365, 492, 376, 256, 551, 600, 345, 113, 128, 383, 633, 564, 346, 356, 524, 372,
    295, 602, 525, 349, 475, 636, 316, 142, 83, 294, 630, 550, 376, 503, 605, 420,
    409, 630, 574, 272, 517, 580, 329, 113, 134, 284, 585, 519, 436, 562, 635, 368,
    353, 598, 526, 230, 491, 594, 333, 99, 100, 289, 590, 512, 366, 521, 607, 351,
    362, 619, 437, 346, 454, 700, 401, 103, 102, 407, 708, 454, 391, 476, 659, 405,
    322, 608, 522, 143, 493, 598, 271, 60, 124, 341, 664, 394, 381, 527, 653, 299,
    318, 605, 539, 211, 448, 605, 345, 96, 106, 288, 612, 472, 352, 540, 615, 297,
    236, 259, 215, 204, 297, 355, 152, 50, 41, 157, 345, 322, 192, 222, 233, 275,
    361, 290, 367, 180, 442, 379, 177, 64, 96, 191, 414, 355, 356, 259, 340, 246,
    319, 311, 340, 221, 350, 314, 176, 83, 82, 119, 286, 370, 302, 299, 324, 288,
    350, 336, 306, 302, 385, 421, 207, 83, 82, 164, 381, 415, 328, 285, 322, 322,
    293, 225, 244, 214, 348, 358, 173, 62, 77, 143, 337, 356, 300, 209, 248, 284,
    422, 425, 351, 159, 578, 630, 385, 88, 175, 486, 678, 507, 298, 313, 484, 328,
    374, 387, 303, 282, 598, 547, 327, 178, 198, 344, 602, 595, 349, 297, 444, 447,
    300, 361, 220, 275, 473, 631, 443, 149, 148, 201, 434, 559, 380, 332, 252, 378,
    347, 339, 256, 295, 489, 613, 378, 151, 136, 265, 529, 544, 312, 240, 328, 362,
    392, 244, 266, 227, 597, 538, 325, 116, 194, 374, 615, 513, 380, 186, 346, 362,
    373, 339, 310, 265, 544, 576, 352, 140, 161, 300, 555, 535, 387, 279, 384, 366,
    257, 255, 297, 169, 334, 379, 187, 48, 73, 165, 392, 336, 307, 245, 306, 265,
    265, 425, 335, 220, 313, 593, 317, 89, 35, 197, 491, 374, 223, 315, 404, 248,
    331, 415, 254, 89, 487, 624, 315, 46, 74, 294, 663, 428, 188, 258, 476, 281,
    277, 548, 472, 199, 354, 554, 261, 61, 64, 192, 530, 407, 314, 465, 546, 317,
    308, 543, 500, 169, 411, 524, 246, 51, 86, 227, 575, 361, 334, 519, 600, 260,
    348, 403, 395, 296, 365, 405, 237, 117, 87, 138, 312, 447, 303, 356, 386, 371,
    244, 293, 262, 254, 262, 343, 167, 91, 60, 92, 234, 364, 250, 254, 269, 302,
    263, 373, 358, 243, 281, 377, 195, 74, 77, 112, 268, 410, 294, 350, 340, 322,
    449, 604, 626, 178, 484, 444, 392, 103, 176, 274, 535, 459, 445, 608, 592, 296,
    330, 511, 513, 331, 399, 510, 308, 155, 138, 216, 394, 543, 358, 496, 485, 408,
    382, 521, 542, 224, 481, 516, 309, 126, 171, 228, 468, 497, 387, 499, 514, 339,
    213, 342, 342, 182, 246, 342, 160, 46, 46, 128, 279, 307, 206, 318, 319, 239,
    118, 470, 359, 266, 177, 591, 347, 128, 140, 408, 509, 531, 188, 614, 632, 400,
    242, 511, 501, 236, 312, 523, 279, 98, 108, 218, 435, 426, 280, 510, 507, 309,
    264, 209, 195, 145, 303, 438, 224, 39, 39, 110, 357, 338, 223, 170, 230, 230,
    276, 272, 235, 179, 304, 472, 261, 55, 54, 117, 380, 386, 285, 219, 291, 261,
    309, 342, 289, 202, 382, 603, 350, 93, 107, 207, 499, 451, 352, 248, 330, 286,
    190, 602, 499, 285, 261, 676, 375, 80, 324, 304, 500, 511, 186, 538, 457, 451,
    274, 350, 382, 87, 404, 375, 179, 29, 83, 202, 539, 323, 320, 342, 510, 254,
    321, 581, 574, 292, 419, 576, 339, 157, 208, 252, 465, 527, 371, 573, 567, 383,
    275, 531, 524, 292, 355, 564, 332, 152, 147, 228, 436, 524, 315, 528, 522, 384,
    230, 416, 446, 227, 0, 189, 244, 0, 0, 189, 243, 0, 0, 180, 228, 0,
    277, 603, 603, 277, 5, 523, 521, 5, 0, 522, 519, 0, 8, 494, 493, 8,
    371, 672, 563, 343, 23, 566, 284, 11, 9, 561, 273, 0, 9, 517, 257, 2,
    336, 547, 664, 340, 5, 288, 568, 17, 0, 282, 567, 12, 0, 263, 521, 12,
    25, 27, 27, 25, 592, 645, 645, 592, 592, 645, 645, 592, 25, 27, 27, 25,
    392, 306, 306, 392, 19, 0, 0, 19, 0, 0, 0, 0, 21, 268, 268, 21,
    343, 422, 415, 347, 29, 315, 300, 30, 0, 315, 300, 0, 15, 383, 382, 21,
    300, 350, 368, 281, 17, 216, 240, 15, 0, 216, 240, 0, 6, 297, 323, 9,
    316, 499, 484, 312, 19, 411, 390, 21, 0, 411, 390, 0, 18, 443, 427, 15,
    351, 503, 535, 337, 24, 426, 477, 23, 0, 426, 477, 0, 26, 484, 519, 33,
    353, 611, 607, 353, 3, 365, 357, 2, 0, 363, 354, 0, 0, 333, 324, 0,
    416, 656, 656, 416, 10, 447, 453, 10, 0, 441, 447, 0, 0, 404, 409, 0,
    226, 475, 453, 224, 0, 303, 267, 0, 0, 303, 267, 0, 0, 278, 245, 0,
    407, 36, 36, 408, 444, 39, 39, 444, 453, 56, 57, 452, 302, 421, 418, 296,
    348, 19, 209, 534, 381, 21, 228, 582, 423, 74, 260, 533, 381, 454, 474, 172,
    330, 14, 14, 330, 360, 15, 15, 360, 372, 33, 36, 366, 194, 304, 312, 213,
    522, 96, 6, 320, 570, 105, 6, 348, 546, 110, 29, 388, 257, 363, 311, 286,
    491, 55, 50, 480, 537, 60, 54, 525, 518, 68, 62, 508, 273, 369, 373, 289,
    352, 55, 30, 319, 393, 66, 33, 348, 398, 88, 44, 355, 227, 350, 324, 256,
    328, 14, 66, 460, 357, 15, 75, 504, 390, 30, 82, 471, 301, 346, 368, 237,
    613, 183, 187, 613, 669, 201, 204, 669, 653, 212, 220, 661, 376, 496, 523, 373,
    588, 101, 381, 641, 642, 111, 417, 699, 638, 151, 419, 659, 367, 492, 521, 272,
    616, 203, 52, 531, 671, 222, 57, 579, 619, 230, 92, 590, 329, 494, 482, 365,
    655, 306, 307, 655, 714, 333, 333, 714, 701, 342, 334, 709, 348, 568, 486, 457,
    545, 373, 129, 527, 624, 405, 141, 576, 598, 423, 212, 586, 291, 653, 644, 439,
    608, 217, 217, 606, 663, 237, 237, 663, 643, 280, 285, 644, 344, 617, 620, 354,
    366, 113, 0, 0, 399, 123, 0, 0, 399, 123, 50, 171, 234, 349, 350, 234,
    380, 50, 54, 387, 414, 54, 60, 426, 413, 66, 74, 417, 258, 386, 375, 234,
    517, 91, 271, 577, 564, 99, 294, 630, 575, 149, 310, 602, 375, 539, 569, 276,
    558, 313, 321, 558, 609, 345, 351, 609, 597, 360, 370, 583, 316, 616, 618, 288,
    550, 219, 227, 549, 600, 240, 249, 603, 584, 281, 289, 588, 314, 613, 612, 300,
    517, 380, 145, 457, 471, 285, 48, 330, 428, 278, 77, 348, 81, 335, 435, 243,
    347, 220, 92, 412, 195, 177, 18, 345, 196, 187, 29, 328, 156, 422, 312, 197,
    505, 129, 129, 333, 486, 72, 72, 222, 463, 76, 75, 223, 238, 321, 274, 137,
    373, 120, 107, 386, 264, 36, 39, 290, 283, 59, 44, 227, 240, 339, 272, 106,
    423, 229, 62, 273, 318, 117, 6, 75, 309, 126, 15, 94, 128, 365, 299, 152,
    471, 201, 115, 414, 393, 102, 33, 306, 402, 120, 46, 298, 251, 377, 304, 152,
    464, 454, 80, 248, 366, 336, 0, 0, 346, 405, 19, 81, 104, 456, 341, 172,
    395, 515, 100, 413, 261, 495, 15, 318, 261, 512, 32, 344, 144, 585, 330, 199,
    390, 408, 115, 344, 315, 369, 30, 237, 313, 409, 42, 229, 132, 460, 273, 132,
    545, 341, 72, 363, 543, 270, 18, 276, 514, 284, 20, 263, 228, 485, 247, 161,
    543, 556, 119, 427, 504, 525, 33, 315, 409, 520, 38, 315, 139, 550, 320, 213,
    457, 362, 84, 339, 435, 324, 24, 249, 420, 346, 31, 246, 191, 490, 287, 147,
    482, 82, 182, 404, 408, 0, 198, 255, 443, 44, 198, 255, 324, 439, 369, 140,
    252, 148, 16, 181, 0, 0, 0, 0, 14, 27, 3, 36, 140, 440, 180, 252,
    371, 186, 88, 306, 306, 123, 39, 219, 302, 135, 45, 216, 168, 338, 263, 149,
    391, 63, 334, 484, 426, 69, 363, 526, 429, 78, 361, 453, 305, 420, 502, 194,
    496, 228, 228, 496, 540, 249, 249, 540, 531, 254, 258, 524, 329, 445, 452, 276,
    421, 143, 111, 401, 459, 156, 120, 438, 447, 184, 135, 440, 236, 467, 457, 270,
    380, 107, 121, 381, 414, 117, 132, 414, 409, 121, 139, 409, 243, 379, 388, 223,
    514, 361, 154, 481, 567, 393, 168, 525, 535, 401, 208, 527, 269, 589, 564, 310,
    472, 185, 416, 497, 516, 201, 453, 543, 517, 222, 456, 531, 324, 565, 589, 236,
    511, 250, 258, 511, 558, 273, 282, 558, 542, 297, 305, 536, 291, 584, 585, 278,
    409, 25, 19, 383, 447, 27, 21, 417, 445, 35, 36, 435, 292, 352, 347, 271,
    506, 47, 135, 569, 552, 51, 147, 621, 589, 112, 190, 600, 386, 555, 570, 336,
    564, 88, 88, 564, 615, 96, 96, 615, 611, 128, 139, 601, 353, 519, 532, 323,
    489, 146, 138, 486, 537, 162, 150, 531, 526, 193, 188, 520, 267, 538, 538, 260,
    418, 111, 90, 229, 315, 39, 0, 0, 331, 54, 14, 23, 217, 340, 285, 110,
    394, 132, 66, 315, 357, 84, 30, 246, 346, 94, 33, 238, 189, 292, 212, 142,
    529, 271, 110, 228, 525, 159, 0, 0, 517, 191, 12, 16, 212, 428, 260, 93,
    382, 353, 133, 501, 285, 285, 72, 498, 285, 315, 78, 470, 170, 469, 329, 205,
    555, 291, 112, 350, 570, 231, 63, 255, 554, 241, 66, 253, 278, 475, 282, 135,
    479, 333, 79, 355, 477, 300, 36, 300, 461, 313, 41, 290, 217, 491, 317, 175,
    453, 74, 72, 455, 498, 81, 78, 498, 481, 92, 88, 483, 271, 393, 380, 264,
    556, 222, 564, 573, 606, 243, 615, 617, 606, 243, 607, 421, 422, 435, 558, 161,
    316, 100, 30, 357, 189, 286, 159, 291, 34, 399, 385, 113, 1, 293, 443, 16,
    393, 70, 62, 407, 260, 255, 245, 273, 64, 435, 433, 72, 4, 389, 400, 5,
    513, 239, 114, 590, 342, 503, 348, 491, 109, 658, 646, 250, 18, 506, 648, 60,
    537, 159, 213, 520, 414, 398, 471, 349, 166, 649, 661, 122, 32, 580, 534, 20,
    543, 190, 166, 553, 377, 443, 414, 405, 136, 658, 658, 159, 21, 553, 578, 30,
    302, 40, 113, 297, 286, 159, 248, 130, 99, 346, 359, 28, 16, 405, 283, 2,
    345, 65, 54, 352, 210, 232, 207, 226, 47, 378, 372, 58, 2, 333, 352, 3,
    453, 191, 96, 355, 213, 320, 163, 136, 49, 463, 287, 29, 2, 359, 286, 1,
    395, 199, 65, 316, 160, 342, 137, 135, 28, 441, 277, 30, 0, 306, 301, 1,
    540, 446, 38, 365, 247, 610, 130, 265, 36, 581, 444, 89, 0, 346, 509, 0,
    498, 382, 108, 384, 278, 569, 183, 144, 69, 635, 438, 40, 3, 380, 314, 1,
    465, 397, 55, 353, 225, 597, 149, 183, 42, 619, 424, 47, 1, 345, 366, 2,
    338, 273, 92, 416, 151, 397, 279, 336, 32, 459, 475, 136, 1, 335, 492, 26,
    376, 122, 130, 369, 223, 291, 302, 211, 58, 440, 438, 54, 5, 406, 389, 4,
    338, 329, 248, 518, 181, 591, 396, 438, 97, 649, 624, 190, 5, 461, 727, 130,
    411, 266, 196, 535, 253, 548, 457, 285, 85, 579, 642, 174, 17, 506, 592, 29,
    375, 47, 325, 263, 482, 291, 422, 123, 228, 437, 467, 32, 116, 666, 410, 0,
    490, 210, 286, 425, 486, 284, 559, 205, 211, 590, 524, 84, 98, 646, 538, 9,
    483, 212, 309, 403, 352, 409, 508, 234, 158, 597, 610, 85, 44, 618, 547, 17,
    437, 260, 247, 455, 289, 452, 439, 309, 114, 603, 600, 123, 24, 559, 574, 29,
    403, 74, 189, 404, 354, 240, 397, 209, 127, 471, 461, 48, 26, 520, 359, 6,
    473, 192, 116, 519, 288, 417, 321, 366, 76, 557, 543, 125, 6, 440, 518, 17,
    404, 201, 193, 423, 239, 412, 387, 246, 61, 540, 539, 66, 5, 436, 447, 6,
    365, 233, 30, 264, 96, 288, 33, 46, 15, 305, 93, 16, 0, 172, 229, 2,
    373, 152, 65, 298, 157, 256, 111, 111, 25, 347, 200, 29, 1, 261, 220, 0,
    359, 210, 65, 283, 127, 356, 144, 118, 14, 402, 272, 19, 0, 201, 223, 0,
    453, 335, 58, 321, 195, 547, 168, 152, 30, 567, 404, 31, 0, 291, 310, 1,
    504, 185, 179, 515, 315, 420, 406, 329, 96, 596, 596, 106, 9, 493, 508, 13,
    310, 178, 263, 236, 360, 323, 423, 322, 315, 473, 320, 389, 155, 335, 198, 328,
    365, 314, 267, 370, 321, 407, 418, 353, 412, 514, 499, 324, 206, 314, 338, 199,
    161, 278, 171, 275, 298, 382, 326, 282, 300, 189, 336, 338, 420, 253, 236, 312,
    241, 277, 279, 251, 347, 311, 297, 340, 382, 333, 352, 367, 346, 204, 265, 285,
    217, 237, 194, 252, 332, 298, 275, 316, 341, 305, 325, 302, 248, 233, 279, 212,
    263, 221, 224, 259, 348, 327, 332, 348, 337, 366, 362, 336, 216, 280, 275, 219,
    366, 268, 277, 353, 499, 522, 550, 510, 393, 619, 569, 458, 195, 353, 329, 222,
    282, 312, 198, 336, 465, 464, 384, 460, 478, 385, 498, 330, 373, 246, 378, 199,
    331, 290, 244, 382, 510, 472, 457, 492, 527, 491, 538, 452, 310, 289, 357, 274,
    350, 258, 269, 348, 494, 476, 486, 493, 445, 530, 532, 459, 237, 337, 333, 245,
    309, 203, 450, 255, 330, 243, 438, 321, 275, 487, 252, 459, 125, 391, 248, 391,
    175, 330, 235, 324, 360, 95, 181, 324, 270, 330, 211, 241, 330, 235, 388, 388,
    340, 319, 292, 363, 558, 500, 513, 605, 567, 480, 497, 531, 426, 373, 403, 395,
    394, 258, 366, 290, 493, 524, 607, 581, 421, 629, 516, 570, 193, 439, 297, 391,
    387, 308, 295, 393, 534, 509, 506, 528, 506, 550, 563, 489, 304, 360, 371, 286,
    379, 172, 193, 215, 257, 198, 340, 7, 165, 238, 203, 63, 42, 171, 209, 83,
    350, 184, 201, 259, 315, 318, 388, 203, 219, 379, 426, 173, 99, 236, 260, 78,
    312, 117, 154, 210, 259, 202, 307, 143, 173, 275, 320, 133, 65, 197, 185, 74,
    342, 149, 204, 230, 287, 259, 361, 183, 199, 360, 371, 158, 79, 237, 220, 100,
    401, 186, 301, 221, 467, 381, 538, 263, 284, 529, 549, 284, 102, 285, 258, 143,
    368, 189, 241, 241, 458, 423, 558, 225, 309, 512, 571, 182, 108, 220, 249, 65,
    365, 162, 252, 204, 424, 360, 534, 187, 268, 474, 525, 192, 88, 219, 228, 77,
    243, 149, 120, 169, 182, 141, 199, 0, 309, 77, 269, 15, 175, 119, 296, 68,
    374, 19, 201, 404, 241, 409, 393, 255, 263, 614, 436, 269, 249, 397, 481, 154,
    401, 41, 37, 36, 218, 114, 388, 402, 85, 514, 292, 522, 154, 326, 318, 373,
    389, 80, 48, 357, 316, 360, 400, 398, 232, 561, 583, 294, 214, 530, 393, 206,
    525, 136, 42, 374, 441, 432, 456, 540, 289, 679, 644, 535, 267, 540, 442, 285,
    384, 72, 38, 320, 318, 408, 326, 355, 272, 442, 393, 363, 249, 394, 376, 284,
    467, 73, 65, 477, 341, 419, 394, 412, 328, 579, 579, 325, 250, 445, 419, 296,
    368, 47, 38, 365, 338, 318, 324, 367, 280, 440, 428, 307, 187, 386, 353, 235,
    421, 57, 59, 403, 384, 381, 373, 381, 326, 513, 528, 308, 229, 406, 422, 203,
    520, 137, 201, 515, 629, 624, 481, 355, 354, 733, 707, 323, 259, 533, 567, 261,
    415, 67, 70, 402, 373, 410, 427, 438, 168, 736, 472, 522, 154, 501, 364, 556,
    551, 194, 189, 514, 586, 499, 684, 619, 328, 781, 777, 633, 244, 593, 531, 455,
    554, 107, 99, 537, 504, 478, 508, 554, 405, 744, 730, 435, 301, 547, 535, 307,
    519, 97, 180, 440, 472, 553, 545, 416, 414, 695, 725, 375, 351, 498, 527, 238,
    495, 93, 84, 498, 466, 463, 464, 480, 394, 661, 650, 408, 259, 501, 485, 290,
    228, 177, 191, 219, 309, 286, 300, 299, 268, 332, 326, 279, 162, 261, 237, 174,
    316, 241, 264, 309, 419, 422, 445, 415, 362, 476, 468, 383, 202, 332, 314, 212,
    491, 289, 460, 355, 440, 520, 551, 495, 401, 540, 523, 442, 265, 500, 372, 401,
    387, 306, 332, 381, 432, 451, 480, 431, 389, 505, 504, 408, 241, 407, 386, 263,
    319, 51, 58, 236, 246, 109, 214, 129, 148, 162, 237, 82, 42, 138, 130, 42,
    293, 64, 87, 220, 284, 235, 325, 176, 163, 345, 370, 132, 43, 156, 154, 45,
    446, 148, 124, 328, 394, 402, 531, 245, 200, 561, 569, 231, 54, 253, 210, 78,
    376, 105, 117, 246, 378, 349, 499, 224, 199, 519, 520, 204, 47, 210, 186, 73,
    363, 19, 19, 375, 241, 302, 242, 400, 271, 635, 571, 266, 261, 562, 395, 241,
    516, 66, 39, 474, 394, 324, 356, 470, 382, 646, 608, 394, 325, 487, 457, 341,
    405, 27, 25, 398, 397, 284, 288, 400, 350, 461, 450, 343, 262, 401, 388, 272,
    311, 201, 301, 238, 76, 515, 397, 22, 104, 474, 461, 45, 392, 137, 237, 296,
    245, 220, 189, 272, 30, 412, 427, 39, 50, 396, 418, 62, 312, 153, 130, 323,
    241, 206, 247, 195, 34, 427, 392, 17, 60, 425, 397, 33, 298, 147, 193, 256,
    219, 276, 237, 257, 19, 427, 458, 29, 46, 446, 461, 53, 303, 198, 186, 305,
    504, 324, 456, 373, 156, 704, 636, 75, 177, 708, 650, 89, 520, 294, 417, 403,
    325, 502, 376, 484, 55, 615, 729, 178, 71, 653, 720, 192, 412, 459, 322, 537,
    439, 389, 389, 445, 100, 671, 681, 104, 120, 678, 682, 125, 475, 352, 341, 477,
    196, 414, 284, 380, 20, 450, 595, 104, 33, 478, 583, 137, 308, 363, 205, 418,
    401, 295, 406, 259, 108, 630, 530, 37, 125, 636, 535, 44, 406, 266, 404, 297,
    368, 409, 412, 374, 72, 655, 650, 72, 93, 659, 659, 97, 416, 376, 374, 411,
    455, 414, 324, 243, 59, 453, 279, 10, 45, 359, 477, 50, 397, 224, 437, 413,
    276, 445, 196, 256, 21, 380, 340, 19, 17, 269, 446, 68, 263, 171, 288, 375,
    304, 375, 243, 195, 30, 461, 292, 7, 25, 330, 438, 30, 264, 167, 372, 308,
    481, 613, 262, 365, 65, 617, 502, 47, 32, 440, 671, 131, 323, 209, 455, 494,
    448, 518, 338, 210, 87, 609, 327, 11, 52, 468, 578, 60, 342, 187, 566, 361,
    369, 517, 248, 206, 65, 619, 410, 14, 32, 431, 612, 65, 285, 181, 513, 369,
    427, 531, 275, 249, 82, 640, 430, 18, 34, 453, 631, 84, 307, 228, 526, 424,
    297, 417, 399, 322, 40, 581, 600, 51, 64, 599, 610, 74, 362, 373, 348, 377,
    350, 344, 347, 355, 57, 582, 611, 66, 100, 588, 601, 111, 424, 266, 262, 423,
    253, 373, 355, 279, 33, 536, 570, 46, 60, 554, 572, 72, 335, 297, 286, 346,
    221, 391, 228, 176, 16, 422, 313, 7, 28, 293, 441, 39, 254, 126, 300, 317,
    285, 527, 274, 232, 32, 544, 399, 15, 36, 385, 572, 69, 313, 172, 445, 376,
    261, 248, 132, 337, 24, 393, 458, 92, 0, 134, 385, 1, 0, 112, 348, 2,
    333, 275, 243, 343, 61, 494, 527, 84, 1, 255, 310, 3, 0, 186, 204, 0,
    309, 189, 197, 301, 54, 446, 446, 52, 0, 310, 300, 0, 0, 265, 253, 0,
    500, 325, 390, 476, 169, 702, 674, 128, 8, 517, 437, 3, 3, 446, 361, 0,
    367, 394, 260, 453, 89, 604, 643, 163, 2, 336, 547, 13, 0, 235, 478, 6,
    443, 351, 340, 460, 124, 650, 659, 142, 3, 461, 478, 5, 0, 388, 395, 0,
    303, 11, 11, 303, 306, 196, 196, 306, 24, 148, 148, 24, 0, 335, 335, 0,
    379, 336, 165, 308, 66, 468, 320, 45, 1, 329, 293, 1, 9, 378, 359, 11,
    326, 323, 116, 276, 44, 430, 274, 45, 0, 243, 281, 1, 4, 271, 320, 9,
    480, 502, 145, 363, 132, 665, 392, 72, 5, 505, 434, 1, 31, 521, 476, 27,
    403, 535, 137, 346, 90, 640, 398, 93, 2, 416, 471, 5, 18, 425, 474, 32,
    391, 282, 293, 380, 101, 574, 575, 97, 3, 422, 406, 3, 0, 341, 317, 0,
    387, 0, 0, 387, 416, 104, 104, 416, 104, 461, 461, 104, 0, 443, 443, 0,
    342, 120, 189, 307, 95, 428, 418, 58, 2, 345, 234, 0, 0, 264, 165, 0,
    273, 167, 165, 275, 46, 389, 401, 50, 0, 232, 241, 0, 0, 181, 191, 0,
    234, 382, 537, 309, 1, 131, 365, 37, 80, 371, 66, 3, 419, 466, 376, 275,
    86, 305, 505, 411, 1, 141, 477, 93, 62, 496, 197, 3, 369, 547, 317, 241,
    185, 307, 470, 364, 0, 128, 418, 54, 77, 423, 93, 0, 410, 433, 299, 216,
    150, 352, 617, 515, 4, 210, 666, 187, 109, 643, 338, 15, 433, 653, 364, 273,
    210, 331, 683, 489, 16, 398, 706, 167, 263, 721, 278, 4, 553, 603, 305, 215,
    335, 486, 697, 492, 4, 281, 665, 139, 183, 676, 217, 2, 534, 676, 479, 352,
    361, 583, 720, 514, 17, 240, 648, 160, 150, 639, 246, 24, 516, 721, 594, 451,
    373, 569, 717, 417, 17, 267, 609, 109, 163, 623, 186, 13, 511, 685, 549, 391,
    299, 227, 502, 234, 23, 217, 402, 22, 111, 462, 69, 36, 435, 364, 223, 322,
    247, 172, 428, 294, 13, 159, 444, 34, 67, 472, 99, 20, 382, 359, 164, 270,
    320, 262, 567, 408, 45, 325, 673, 131, 171, 674, 322, 82, 544, 569, 264, 525,
    289, 180, 567, 532, 16, 302, 708, 159, 165, 714, 296, 10, 544, 575, 182, 233,
    326, 250, 578, 510, 28, 265, 676, 136, 149, 673, 260, 19, 520, 570, 249, 324,
    271, 225, 431, 325, 20, 127, 428, 44, 52, 432, 104, 11, 364, 415, 223, 265,
    251, 358, 660, 292, 19, 324, 558, 54, 202, 602, 133, 12, 504, 548, 330, 266,
    225, 484, 662, 376, 1, 194, 544, 78, 115, 556, 143, 2, 458, 634, 482, 329,
    146, 273, 463, 242, 1, 138, 357, 32, 75, 394, 72, 2, 371, 393, 272, 192,
    232, 196, 592, 321, 16, 298, 586, 53, 123, 644, 167, 32, 471, 499, 174, 327,
    327, 256, 614, 378, 30, 301, 597, 67, 147, 649, 176, 44, 499, 508, 227, 335,
    387, 498, 631, 293, 319, 490, 679, 655, 529, 117, 383, 617, 566, 514, 673, 610,
    283, 414, 430, 257, 45, 225, 301, 524, 390, 271, 321, 528, 390, 427, 398, 491,
    169, 346, 450, 340, 113, 344, 402, 523, 475, 220, 140, 471, 346, 424, 393, 484,
    197, 350, 468, 324, 173, 368, 479, 661, 592, 224, 307, 672, 444, 465, 553, 622,
    105, 304, 390, 387, 144, 340, 373, 501, 494, 185, 101, 455, 375, 401, 369, 477,
    242, 593, 618, 382, 312, 620, 639, 678, 622, 266, 226, 650, 347, 596, 507, 611,
    277, 534, 557, 306, 192, 408, 479, 611, 546, 318, 319, 604, 428, 557, 514, 551,
    200, 450, 497, 337, 144, 407, 475, 586, 480, 232, 168, 554, 332, 520, 476, 545,
    198, 398, 450, 286, 131, 337, 406, 553, 498, 187, 186, 561, 387, 446, 431, 503,
    533, 591, 711, 301, 468, 575, 733, 666, 771, 419, 529, 777, 645, 652, 694, 713,
    152, 483, 612, 387, 217, 541, 673, 748, 708, 689, 498, 750, 387, 694, 630, 667,
    368, 418, 576, 320, 206, 277, 553, 573, 657, 481, 552, 652, 627, 576, 661, 627,
    204, 472, 583, 463, 167, 415, 567, 770, 497, 641, 467, 772, 462, 631, 626, 713,
    306, 421, 560, 416, 241, 434, 611, 756, 707, 355, 417, 768, 524, 545, 553, 705,
    260, 621, 662, 533, 364, 603, 660, 700, 699, 476, 436, 697, 538, 685, 655, 639,
    346, 579, 663, 453, 170, 360, 526, 759, 728, 579, 539, 766, 598, 630, 496, 701,
    407, 583, 670, 406, 280, 488, 651, 722, 702, 486, 517, 740, 541, 659, 600, 664,
    311, 567, 632, 410, 184, 411, 555, 703, 652, 483, 453, 722, 470, 634, 542, 643,
    282, 496, 485, 237, 103, 401, 573, 529, 448, 228, 253, 514, 446, 440, 546, 487,
    473, 439, 532, 210, 266, 254, 637, 548, 515, 288, 642, 579, 497, 442, 653, 531,
    39, 380, 329, 47, 172, 241, 359, 358, 515, 288, 384, 537, 497, 442, 550, 515,
    274, 406, 425, 97, 162, 380, 558, 448, 486, 235, 398, 606, 472, 372, 530, 556,
    38, 300, 405, 283, 39, 153, 295, 438, 366, 168, 173, 427, 258, 340, 376, 425,
    221, 391, 493, 135, 114, 351, 630, 381, 415, 248, 402, 605, 387, 397, 584, 569,
    218, 451, 499, 338, 159, 422, 494, 569, 469, 187, 210, 559, 351, 486, 480, 470,
    164, 386, 446, 251, 96, 313, 418, 520, 446, 218, 192, 528, 336, 428, 418, 470,
    272, 682, 661, 303, 222, 458, 673, 613, 574, 555, 523, 610, 527, 625, 638, 563,
    372, 717, 688, 190, 188, 470, 721, 552, 622, 623, 711, 736, 549, 716, 732, 677,
    194, 496, 589, 254, 203, 493, 671, 682, 440, 681, 587, 702, 380, 710, 710, 644,
    316, 597, 656, 351, 233, 474, 628, 653, 635, 479, 496, 684, 454, 645, 565, 595,
    164, 372, 556, 112, 331, 501, 668, 132, 558, 217, 512, 132, 505, 543, 657, 430,
    320, 438, 525, 90, 222, 266, 536, 214, 488, 279, 551, 217, 541, 432, 537, 425,
    278, 380, 312, 38, 147, 217, 419, 185, 402, 224, 428, 214, 372, 322, 301, 365,
    398, 398, 498, 36, 281, 369, 559, 72, 574, 121, 420, 80, 506, 393, 574, 397,
    295, 289, 359, 123, 194, 373, 472, 261, 471, 158, 276, 260, 378, 407, 473, 410,
    330, 354, 411, 100, 126, 201, 500, 317, 473, 258, 519, 346, 414, 342, 482, 436,
    293, 271, 420, 65, 261, 291, 470, 257, 586, 95, 358, 285, 409, 309, 516, 382,
    251, 248, 292, 158, 173, 261, 364, 459, 505, 63, 158, 489, 390, 274, 260, 530,
    280, 479, 539, 187, 194, 302, 429, 345, 514, 317, 403, 344, 428, 440, 422, 513,
    312, 412, 496, 78, 254, 253, 589, 215, 564, 274, 473, 217, 491, 407, 555, 391,
    317, 342, 429, 135, 230, 295, 435, 364, 551, 114, 332, 389, 484, 300, 480, 451,
    275, 366, 525, 131, 208, 370, 681, 257, 531, 176, 613, 285, 519, 402, 655, 432,
    290, 262, 389, 108, 189, 273, 461, 264, 525, 108, 325, 276, 420, 292, 408, 381,
    618, 520, 587, 95, 674, 539, 816, 285, 691, 309, 782, 285, 681, 484, 739, 547,
    283, 508, 529, 115, 384, 585, 732, 354, 733, 631, 631, 372, 400, 621, 621, 518,
    510, 496, 469, 80, 328, 293, 677, 322, 739, 408, 711, 363, 696, 577, 689, 525,
    281, 423, 596, 155, 164, 365, 739, 413, 601, 516, 705, 456, 429, 511, 633, 518,
    493, 435, 533, 58, 348, 418, 790, 359, 683, 202, 782, 423, 604, 382, 699, 536,
    251, 386, 697, 241, 255, 403, 719, 423, 701, 270, 638, 423, 578, 411, 677, 536,
    415, 444, 543, 58, 328, 397, 692, 141, 694, 280, 628, 141, 634, 528, 660, 381,
    369, 357, 609, 158, 150, 214, 687, 462, 652, 368, 687, 501, 619, 398, 618, 548,
    210, 323, 494, 111, 460, 417, 718, 243, 726, 233, 654, 243, 493, 317, 518, 384,
    476, 412, 577, 143, 605, 441, 741, 513, 733, 267, 678, 537, 509, 507, 630, 503,
    263, 288, 518, 102, 250, 322, 713, 343, 702, 292, 673, 363, 502, 361, 578, 403,
    364, 405, 559, 147, 274, 317, 662, 441, 663, 362, 597, 468, 498, 476, 547, 517,
    313, 286, 510, 163, 166, 244, 603, 395, 684, 279, 535, 405, 557, 437, 540, 461,
    344, 401, 606, 177, 256, 370, 722, 393, 718, 363, 666, 405, 552, 509, 588, 476,
    356, 343, 556, 149, 237, 327, 685, 391, 690, 286, 615, 423, 540, 472, 559, 475,
    77, 467, 484, 254, 11, 222, 518, 611, 298, 488, 118, 545, 298, 644, 514, 566,
    0, 0, 129, 544, 237, 55, 141, 594, 257, 60, 141, 594, 405, 93, 129, 544,
    166, 166, 261, 261, 190, 520, 611, 285, 447, 331, 331, 285, 423, 589, 589, 547,
    310, 30, 446, 121, 121, 471, 668, 132, 500, 114, 512, 132, 489, 47, 476, 430,
    226, 69, 522, 202, 201, 360, 571, 222, 520, 113, 308, 222, 531, 423, 543, 426,
    143, 344, 416, 112, 127, 353, 529, 168, 429, 131, 359, 168, 436, 351, 407, 335,
    226, 44, 350, 94, 138, 6, 300, 222, 457, 21, 300, 222, 531, 168, 286, 426,
    281, 306, 422, 81, 197, 318, 549, 236, 539, 140, 411, 255, 380, 377, 470, 349,
    254, 292, 409, 78, 186, 259, 437, 169, 539, 144, 323, 170, 450, 309, 441, 331,
    387, 498, 467, 77, 121, 471, 502, 432, 500, 114, 281, 589, 412, 500, 389, 533,
    232, 534, 624, 205, 381, 502, 715, 557, 639, 282, 613, 696, 510, 498, 526, 628,
    222, 534, 579, 391, 206, 473, 567, 646, 618, 438, 358, 651, 409, 608, 517, 557,
    285, 530, 596, 397, 249, 499, 582, 664, 650, 384, 339, 682, 440, 595, 561, 611,
    444, 469, 580, 161, 259, 277, 634, 353, 516, 301, 639, 360, 584, 351, 363, 513,
    293, 373, 441, 128, 178, 279, 471, 295, 503, 168, 387, 304, 453, 343, 409, 425,
    243, 622, 666, 244, 220, 441, 669, 410, 628, 601, 661, 431, 512, 668, 527, 608,
    374, 641, 608, 127, 355, 576, 741, 311, 676, 388, 681, 351, 535, 618, 541, 570,
    380, 588, 615, 134, 338, 461, 690, 311, 668, 345, 654, 331, 564, 529, 535, 541,
    345, 591, 633, 183, 300, 441, 641, 444, 676, 402, 625, 480, 545, 554, 485, 600,
    316, 558, 586, 145, 234, 347, 641, 306, 629, 345, 636, 318, 525, 515, 480, 498,
    340, 571, 609, 157, 274, 376, 644, 363, 647, 341, 625, 379, 541, 563, 517, 544,
    63, 517, 531, 273, 40, 323, 450, 550, 276, 596, 488, 556, 273, 617, 399, 490,
    168, 389, 313, 29, 203, 283, 360, 341, 123, 240, 403, 422, 212, 380, 241, 381,
    315, 417, 489, 57, 220, 247, 573, 78, 483, 284, 573, 78, 468, 379, 529, 311,
    204, 355, 487, 48, 190, 353, 527, 53, 374, 154, 452, 81, 411, 348, 368, 346,
    282, 401, 392, 70, 149, 212, 438, 128, 351, 221, 462, 129, 423, 382, 395, 233,
    298, 523, 526, 85, 256, 454, 648, 147, 557, 231, 567, 154, 483, 480, 509, 391,
    237, 393, 448, 90, 146, 301, 500, 210, 451, 182, 423, 214, 386, 371, 425, 333,
    329, 515, 590, 105, 246, 327, 723, 222, 627, 502, 723, 222, 542, 543, 585, 426,
    89, 373, 499, 190, 100, 379, 557, 570, 393, 315, 424, 606, 353, 489, 520, 504,
    157, 492, 446, 124, 120, 297, 422, 220, 434, 475, 497, 230, 351, 555, 546, 456,
    202, 651, 591, 128, 184, 416, 613, 369, 492, 568, 646, 406, 395, 689, 544, 467,
    395, 504, 490, 63, 221, 275, 679, 223, 383, 288, 709, 231, 489, 417, 518, 371,
    286, 626, 580, 88, 225, 317, 620, 222, 541, 362, 640, 235, 486, 585, 577, 472,
    255, 568, 570, 108, 224, 411, 659, 248, 551, 354, 617, 258, 438, 561, 526, 438,
    312, 498, 385, 19, 312, 498, 385, 19, 44, 72, 55, 3, 312, 498, 498, 312,
    203, 284, 443, 218, 62, 156, 368, 332, 438, 236, 375, 334, 439, 286, 287, 393,
    173, 248, 389, 221, 97, 206, 425, 354, 512, 201, 356, 354, 445, 434, 453, 378,
    88, 166, 404, 156, 88, 143, 481, 258, 426, 79, 427, 258, 462, 312, 431, 303,
    200, 338, 501, 182, 121, 250, 550, 290, 512, 200, 488, 291, 428, 314, 458, 378,
    166, 254, 424, 135, 88, 200, 450, 284, 480, 161, 368, 297, 442, 336, 410, 333,
    204, 275, 452, 121, 108, 197, 518, 238, 475, 175, 471, 240, 436, 326, 465, 300,
    166, 520, 753, 261, 230, 544, 789, 285, 735, 353, 482, 285, 423, 597, 644, 547,
    236, 375, 605, 347, 161, 303, 605, 574, 651, 418, 539, 582, 538, 518, 538, 603,
    202, 253, 556, 297, 117, 220, 582, 453, 603, 353, 534, 453, 521, 426, 458, 454,
    270, 310, 614, 277, 184, 293, 657, 451, 674, 360, 599, 453, 553, 494, 580, 475,
    317, 439, 504, 136, 221, 347, 517, 282, 541, 181, 424, 290, 467, 413, 451, 457,
    364, 670, 616, 97, 633, 680, 769, 391, 768, 486, 715, 487, 602, 618, 555, 662,
    324, 144, 10, 0, 375, 439, 380, 118, 365, 236, 218, 334, 348, 440, 412, 200,
    440, 282, 52, 9, 484, 481, 360, 253, 481, 284, 104, 376, 444, 468, 349, 257,
    296, 89, 54, 4, 370, 256, 310, 153, 340, 73, 150, 339, 346, 260, 325, 162,
    337, 82, 30, 1, 429, 431, 452, 165, 414, 133, 178, 409, 406, 425, 459, 210,
    378, 105, 41, 3, 438, 354, 407, 115, 417, 103, 143, 368, 406, 366, 392, 156,
    474, 207, 44, 5, 530, 398, 400, 203, 517, 199, 189, 431, 481, 380, 400, 208,
    385, 141, 61, 6, 452, 366, 380, 229, 432, 137, 159, 418, 404, 351, 381, 228,
    493, 378, 67, 11, 540, 605, 563, 290, 540, 417, 395, 531, 495, 590, 588, 311,
    517, 456, 72, 18, 564, 607, 524, 396, 564, 467, 228, 528, 516, 559, 541, 385,
    599, 294, 55, 8, 659, 584, 564, 313, 656, 328, 323, 629, 604, 561, 576, 350,
    552, 227, 43, 3, 611, 480, 531, 233, 607, 266, 386, 540, 561, 468, 555, 279,
    550, 289, 54, 8, 604, 577, 592, 294, 603, 339, 344, 568, 541, 546, 598, 316,
    349, 171, 69, 4, 412, 405, 441, 180, 384, 139, 248, 360, 363, 398, 435, 162,
    344, 140, 53, 4, 403, 373, 359, 212, 388, 149, 124, 364, 364, 360, 359, 224,
    399, 157, 72, 41, 479, 611, 604, 444, 439, 183, 185, 439, 444, 603, 604, 444,
    487, 251, 49, 6, 538, 561, 580, 247, 536, 318, 346, 503, 484, 543, 596, 269,
    240, 332, 0, 0, 120, 509, 367, 163, 120, 389, 227, 416, 173, 503, 386, 264,
    178, 87, 26, 6, 3, 202, 371, 161, 1, 44, 55, 351, 182, 287, 348, 215,
    252, 421, 25, 5, 180, 599, 340, 270, 180, 490, 88, 442, 235, 539, 324, 356,
    194, 314, 58, 20, 51, 463, 297, 375, 51, 327, 24, 355, 194, 475, 292, 389,
    318, 307, 11, 1, 312, 485, 273, 173, 312, 360, 102, 401, 314, 433, 278, 274,
    164, 164, 3, 0, 103, 330, 224, 123, 102, 219, 88, 377, 135, 315, 241, 228,
    249, 276, 31, 3, 168, 461, 352, 237, 168, 307, 101, 479, 255, 436, 337, 305,
    386, 487, 52, 15, 309, 670, 482, 368, 309, 522, 329, 611, 374, 623, 497, 410,
    337, 563, 25, 1, 276, 672, 373, 260, 276, 611, 237, 570, 274, 606, 390, 382,
    416, 462, 10, 1, 399, 592, 356, 245, 399, 512, 269, 606, 417, 543, 401, 403,
    389, 465, 25, 4, 333, 618, 432, 306, 333, 515, 275, 633, 380, 554, 454, 403,
    277, 251, 12, 0, 249, 425, 334, 119, 246, 270, 138, 332, 228, 375, 322, 197,
    231, 239, 23, 1, 173, 384, 280, 192, 171, 264, 87, 421, 221, 373, 278, 253,
    381, 537, 6, 0, 417, 696, 447, 124, 417, 601, 597, 406, 381, 636, 586, 248,
    443, 316, 53, 6, 483, 577, 559, 243, 483, 363, 342, 468, 431, 545, 566, 263,
    459, 253, 61, 9, 507, 493, 505, 285, 503, 277, 290, 503, 458, 469, 509, 287,
    390, 510, 400, 187, 292, 157, 225, 417, 84, 46, 225, 417, 167, 389, 400, 186,
    256, 141, 47, 3, 291, 337, 369, 135, 278, 141, 235, 299, 272, 318, 374, 147,
    237, 203, 50, 6, 269, 396, 375, 175, 261, 219, 203, 287, 248, 360, 372, 187,
    297, 240, 78, 6, 337, 418, 384, 195, 329, 224, 201, 313, 303, 409, 396, 185,
    369, 251, 37, 2, 410, 515, 515, 170, 404, 286, 377, 386, 373, 500, 537, 201,
    352, 310, 55, 7, 386, 548, 535, 240, 384, 350, 286, 393, 356, 512, 535, 230,
    177, 460, 6, 0, 48, 559, 330, 102, 48, 457, 63, 104, 44, 506, 314, 160,
    201, 315, 13, 1, 144, 445, 296, 176, 144, 336, 88, 419, 148, 377, 253, 249,
    263, 684, 66, 0, 126, 753, 469, 187, 126, 727, 465, 525, 116, 690, 540, 343,
    318, 408, 8, 1, 257, 558, 366, 197, 258, 457, 211, 518, 249, 510, 389, 292,
    352, 410, 8, 1, 333, 553, 384, 217, 333, 450, 282, 536, 269, 469, 400, 289,
    190, 469, 483, 287, 492, 208, 8, 18, 492, 203, 7, 18, 220, 470, 480, 287,
    289, 510, 420, 272, 498, 109, 20, 94, 500, 118, 17, 77, 297, 532, 411, 236,
    229, 590, 555, 394, 564, 243, 21, 66, 564, 238, 21, 67, 230, 594, 554, 381,
    151, 429, 361, 256, 438, 156, 2, 9, 441, 152, 0, 4, 156, 443, 353, 237,
    285, 648, 498, 378, 623, 400, 3, 5, 623, 401, 8, 5, 285, 650, 518, 384,
    112, 598, 501, 440, 454, 773, 88, 57, 494, 773, 86, 28, 114, 598, 499, 334,
    58, 470, 462, 269, 401, 551, 48, 0, 401, 551, 48, 0, 58, 470, 462, 270,
    171, 670, 666, 449, 538, 676, 109, 61, 533, 660, 93, 65, 166, 653, 662, 459,
    163, 597, 548, 407, 518, 561, 39, 65, 519, 561, 40, 48, 166, 597, 554, 405,
    277, 682, 633, 469, 638, 536, 66, 72, 641, 553, 67, 73, 293, 687, 631, 482,
    184, 628, 644, 463, 572, 587, 69, 69, 576, 582, 64, 65, 191, 635, 633, 463,
    248, 489, 703, 259, 558, 471, 162, 110, 544, 334, 0, 0, 286, 612, 403, 202,
    94, 606, 730, 368, 359, 775, 219, 130, 588, 785, 219, 130, 115, 606, 741, 595,
    47, 387, 610, 354, 321, 759, 383, 209, 485, 689, 127, 35, 139, 684, 674, 470,
    110, 456, 555, 386, 600, 336, 76, 174, 599, 336, 76, 174, 109, 456, 555, 386,
    345, 369, 354, 118, 537, 98, 17, 21, 537, 98, 98, 299, 345, 369, 369, 174,
    434, 558, 424, 409, 665, 220, 40, 256, 665, 220, 40, 222, 434, 558, 362, 158,
    340, 406, 351, 347, 626, 61, 20, 147, 626, 61, 29, 203, 340, 406, 406, 340,
    253, 428, 332, 421, 600, 136, 8, 132, 599, 136, 8, 76, 252, 428, 317, 335,
    180, 367, 259, 337, 497, 140, 6, 93, 503, 136, 6, 73, 193, 367, 243, 256,
    224, 439, 361, 376, 548, 169, 17, 127, 545, 170, 15, 121, 217, 426, 354, 316,
    227, 356, 297, 331, 501, 84, 9, 94, 498, 84, 10, 99, 223, 365, 323, 289,
    320, 603, 376, 311, 680, 576, 17, 148, 680, 576, 20, 152, 320, 603, 389, 330,
    310, 514, 229, 383, 724, 429, 0, 111, 724, 429, 1, 119, 307, 514, 223, 291,
    289, 637, 419, 516, 686, 511, 11, 192, 685, 512, 13, 198, 289, 637, 413, 352,
    351, 579, 346, 341, 727, 398, 12, 138, 727, 398, 20, 190, 351, 579, 363, 333,
    300, 592, 322, 414, 703, 452, 4, 129, 701, 453, 6, 135, 296, 587, 328, 322,
    85, 577, 577, 554, 487, 590, 82, 165, 487, 590, 73, 65, 96, 615, 566, 451,
    590, 60, 60, 590, 60, 6, 6, 60, 60, 6, 0, 0, 590, 60, 0, 0,
    95, 308, 416, 226, 412, 255, 8, 2, 423, 223, 1, 0, 126, 371, 387, 259,
    156, 501, 426, 304, 476, 203, 2, 15, 477, 203, 2, 14, 159, 505, 426, 303,
    196, 617, 608, 395, 569, 457, 44, 54, 573, 456, 43, 52, 233, 642, 602, 405,
    86, 511, 466, 374, 274, 364, 33, 100, 314, 380, 30, 118, 85, 537, 452, 323,
    244, 432, 422, 307, 517, 91, 23, 113, 517, 96, 23, 137, 245, 443, 425, 320,
    342, 683, 695, 362, 586, 385, 184, 243, 586, 388, 184, 243, 342, 697, 702, 377,
    143, 656, 686, 389, 382, 619, 140, 241, 432, 621, 141, 241, 143, 656, 686, 389,
    337, 658, 653, 411, 606, 342, 113, 203, 606, 342, 114, 203, 337, 658, 653, 411,
    266, 605, 584, 362, 636, 322, 93, 227, 638, 325, 106, 289, 273, 608, 590, 357,
    222, 492, 503, 204, 638, 208, 124, 289, 639, 219, 124, 316, 224, 540, 504, 299,
    295, 603, 599, 317, 646, 265, 113, 202, 647, 270, 115, 233, 300, 610, 598, 340,
    36, 524, 525, 370, 333, 287, 57, 79, 127, 173, 57, 79, 16, 514, 526, 370,
    82, 496, 554, 254, 480, 519, 87, 107, 480, 519, 50, 101, 82, 496, 480, 242,
    161, 413, 452, 230, 117, 66, 12, 20, 117, 66, 12, 20, 160, 413, 422, 157,
    33, 351, 417, 358, 224, 459, 12, 82, 224, 459, 12, 82, 33, 350, 417, 358,
    187, 370, 343, 172, 341, 151, 19, 40, 340, 159, 32, 74, 187, 402, 340, 188,
    184, 433, 455, 217, 427, 153, 46, 88, 429, 167, 47, 109, 190, 455, 455, 237,
    332, 652, 544, 180, 496, 300, 152, 161, 496, 300, 152, 161, 331, 652, 544, 180,
    180, 593, 571, 362, 491, 363, 85, 196, 512, 366, 92, 202, 188, 594, 572, 364,
    219, 580, 583, 252, 538, 306, 112, 152, 540, 310, 128, 211, 224, 586, 584, 262,
    334, 490, 356, 384, 485, 124, 5, 42, 486, 127, 1, 11, 331, 505, 352, 238,
    231, 375, 239, 313, 527, 161, 1, 41, 535, 173, 0, 3, 220, 456, 282, 185,
    182, 595, 340, 418, 561, 583, 13, 88, 550, 589, 17, 0, 183, 620, 447, 265,
    140, 575, 370, 299, 542, 456, 7, 21, 525, 454, 6, 9, 143, 579, 399, 283,
    267, 603, 371, 397, 605, 472, 10, 96, 611, 468, 5, 2, 288, 615, 378, 245,
    398, 523, 528, 406, 643, 250, 66, 190, 643, 250, 64, 144, 397, 523, 528, 403,
    1, 6, 120, 326, 126, 303, 392, 390, 356, 127, 251, 387, 229, 316, 430, 367,
    11, 63, 350, 451, 265, 385, 532, 492, 387, 119, 344, 492, 301, 398, 509, 451,
    254, 409, 442, 497, 498, 66, 49, 357, 498, 66, 49, 358, 254, 409, 442, 497,
    6, 52, 81, 301, 213, 326, 287, 376, 346, 91, 81, 344, 229, 331, 295, 355,
    4, 51, 173, 438, 213, 421, 424, 501, 438, 168, 167, 481, 237, 424, 414, 459,
    6, 57, 146, 387, 223, 360, 351, 446, 401, 127, 141, 427, 238, 364, 334, 396,
    2, 52, 264, 544, 160, 560, 562, 605, 442, 553, 363, 604, 213, 612, 600, 561,
    9, 43, 498, 514, 322, 446, 652, 564, 540, 237, 549, 564, 401, 461, 608, 517,
    21, 51, 337, 602, 461, 450, 591, 657, 657, 336, 352, 657, 514, 462, 560, 602,
    6, 38, 225, 547, 289, 519, 473, 605, 581, 323, 286, 604, 347, 543, 456, 556,
    10, 64, 298, 554, 315, 586, 581, 605, 584, 340, 339, 605, 327, 596, 550, 540,
    20, 109, 321, 301, 284, 401, 530, 338, 362, 193, 307, 329, 285, 446, 525, 319,
    185, 448, 559, 481, 167, 62, 62, 167, 167, 62, 62, 167, 185, 448, 559, 481,
    2, 42, 104, 330, 173, 390, 368, 403, 368, 153, 113, 379, 197, 388, 356, 365,
    19, 78, 316, 475, 388, 610, 628, 532, 500, 235, 421, 530, 390, 595, 603, 486,
    5, 46, 206, 454, 227, 553, 516, 509, 486, 346, 271, 505, 262, 571, 505, 470,
    6, 49, 313, 499, 260, 578, 589, 551, 525, 375, 364, 549, 292, 592, 552, 491,
    0, 25, 476, 140, 179, 284, 552, 159, 394, 74, 482, 159, 307, 282, 520, 249,
    2, 29, 383, 150, 115, 431, 525, 165, 425, 329, 315, 163, 200, 463, 520, 295,
    15, 74, 468, 222, 359, 392, 506, 244, 493, 123, 411, 242, 407, 371, 496, 321,
    9, 60, 356, 44, 291, 263, 421, 48, 412, 51, 302, 48, 323, 279, 426, 186,
    0, 8, 334, 272, 139, 268, 422, 297, 445, 156, 323, 298, 285, 325, 398, 312,
    0, 5, 217, 112, 92, 215, 299, 127, 372, 105, 169, 120, 240, 244, 263, 181,
    2, 30, 305, 149, 196, 286, 400, 164, 409, 79, 274, 163, 268, 272, 367, 225,
    1, 27, 382, 182, 193, 297, 473, 198, 457, 111, 351, 198, 288, 301, 431, 248,
    0, 16, 505, 413, 189, 440, 686, 465, 509, 355, 554, 465, 383, 545, 659, 451,
    17, 101, 594, 333, 447, 412, 682, 363, 641, 257, 577, 363, 477, 420, 636, 410,
    2, 44, 572, 209, 246, 385, 659, 228, 563, 239, 585, 228, 405, 406, 603, 307,
    2, 29, 480, 270, 270, 341, 567, 294, 620, 248, 481, 294, 402, 374, 532, 335,
    0, 19, 551, 370, 182, 361, 692, 405, 394, 182, 594, 405, 285, 363, 631, 381,
    3, 47, 544, 301, 303, 433, 632, 327, 617, 272, 536, 327, 400, 455, 562, 366,
    4, 46, 440, 52, 197, 327, 551, 57, 260, 77, 469, 57, 373, 317, 553, 219,
    2, 34, 397, 92, 181, 316, 463, 100, 397, 81, 336, 100, 267, 294, 439, 188,
    185, 448, 448, 185, 504, 186, 62, 167, 504, 186, 62, 167, 185, 448, 448, 185,
    4, 59, 180, 357, 212, 414, 436, 414, 376, 159, 183, 399, 226, 417, 429, 376,
    6, 51, 298, 452, 266, 565, 576, 498, 484, 329, 354, 498, 289, 578, 545, 445,
    7, 94, 193, 330, 250, 283, 369, 375, 367, 131, 163, 361, 243, 336, 362, 343,
    8, 59, 267, 470, 293, 511, 507, 515, 509, 289, 284, 513, 305, 518, 473, 460,
    31, 91, 279, 248, 180, 344, 367, 270, 113, 114, 288, 270, 213, 400, 339, 248,
    1, 20, 209, 308, 41, 409, 434, 347, 194, 382, 213, 333, 70, 461, 387, 316,
    175, 373, 352, 146, 171, 128, 21, 28, 171, 128, 21, 28, 175, 373, 352, 146,
    1, 27, 108, 255, 117, 301, 281, 296, 278, 151, 129, 285, 154, 310, 270, 275,
    1, 24, 155, 277, 156, 455, 473, 332, 335, 286, 222, 320, 214, 484, 449, 304,
    3, 47, 172, 258, 160, 358, 389, 303, 289, 185, 185, 291, 175, 371, 372, 274,
    2, 22, 344, 423, 83, 504, 593, 473, 299, 458, 405, 475, 130, 562, 547, 434,
    3, 41, 323, 239, 209, 528, 579, 261, 445, 357, 377, 261, 242, 548, 552, 265,
    5, 65, 245, 390, 145, 506, 474, 440, 380, 397, 232, 427, 160, 527, 479, 407,
    5, 51, 311, 361, 224, 518, 545, 398, 394, 320, 352, 397, 243, 531, 510, 356,
    0, 12, 321, 187, 138, 250, 392, 204, 408, 115, 288, 204, 270, 295, 345, 221,
    0, 18, 511, 289, 184, 373, 600, 318, 522, 288, 509, 318, 341, 429, 527, 337,
    254, 484, 522, 244, 611, 518, 552, 556, 553, 148, 75, 89, 262, 515, 492, 323,
    377, 504, 436, 173, 561, 301, 406, 477, 561, 300, 274, 246, 375, 501, 417, 165,
    138, 349, 367, 181, 505, 378, 386, 466, 459, 121, 80, 81, 207, 376, 359, 155,
    408, 393, 443, 205, 548, 370, 462, 504, 505, 130, 85, 112, 403, 416, 362, 163,
    176, 393, 391, 273, 541, 185, 101, 450, 532, 385, 354, 358, 155, 355, 354, 288,
    411, 505, 505, 235, 718, 166, 166, 395, 735, 395, 366, 382, 383, 359, 354, 176,
    260, 458, 427, 237, 632, 290, 281, 575, 616, 282, 207, 216, 257, 439, 358, 253,
    286, 566, 577, 298, 626, 440, 426, 602, 628, 426, 359, 373, 271, 552, 576, 367,
    247, 539, 538, 365, 598, 418, 372, 610, 590, 376, 277, 258, 247, 538, 508, 390,
    256, 481, 484, 275, 580, 428, 420, 546, 549, 224, 163, 175, 254, 505, 468, 285,
    230, 438, 413, 271, 519, 293, 262, 513, 509, 276, 214, 192, 228, 423, 371, 274,
    238, 472, 458, 301, 568, 311, 276, 544, 565, 277, 200, 190, 236, 470, 411, 319,
    384, 589, 550, 345, 733, 606, 589, 674, 695, 292, 72, 66, 384, 589, 498, 387,
    119, 561, 570, 357, 578, 749, 569, 649, 548, 633, 150, 120, 119, 579, 477, 358,
    470, 468, 572, 197, 753, 370, 534, 563, 753, 367, 304, 293, 470, 487, 481, 191,
    176, 587, 558, 277, 506, 605, 424, 656, 504, 576, 269, 325, 176, 571, 465, 391,
    422, 515, 531, 296, 748, 470, 527, 651, 743, 302, 86, 153, 446, 531, 351, 221,
    371, 673, 659, 356, 714, 687, 668, 693, 707, 465, 302, 359, 386, 689, 644, 421,
    282, 629, 637, 261, 668, 630, 651, 618, 661, 450, 303, 288, 284, 651, 630, 308,
    284, 602, 603, 342, 670, 500, 406, 708, 673, 594, 435, 440, 292, 604, 546, 438,
    311, 643, 636, 362, 693, 571, 528, 700, 695, 499, 284, 294, 332, 655, 586, 465,
    342, 628, 626, 309, 716, 518, 531, 678, 716, 511, 360, 377, 340, 629, 581, 395,
    185, 448, 464, 227, 504, 186, 151, 405, 504, 186, 15, 41, 383, 495, 266, 300,
    258, 434, 451, 228, 527, 317, 331, 507, 523, 297, 248, 221, 256, 423, 400, 181,
    354, 479, 473, 338, 523, 407, 432, 502, 474, 171, 100, 79, 346, 490, 348, 182,
    107, 341, 408, 142, 416, 62, 60, 380, 446, 53, 5, 54, 326, 408, 261, 162,
    184, 406, 424, 123, 520, 272, 325, 453, 520, 221, 185, 157, 358, 397, 311, 149,
    197, 481, 473, 259, 501, 357, 332, 527, 505, 318, 223, 185, 231, 483, 407, 274,
    220, 436, 428, 266, 528, 327, 311, 502, 507, 208, 137, 114, 213, 441, 370, 260,
    151, 643, 611, 423, 611, 822, 680, 777, 611, 822, 589, 682, 151, 643, 520, 618,
    294, 583, 535, 142, 657, 502, 573, 562, 688, 518, 354, 316, 409, 586, 483, 240,
    199, 694, 719, 369, 547, 711, 629, 718, 547, 711, 496, 429, 199, 694, 709, 530,
    411, 644, 655, 321, 686, 550, 625, 674, 686, 590, 490, 423, 462, 670, 610, 487,
    135, 519, 518, 134, 529, 609, 609, 518, 665, 673, 596, 408, 312, 666, 636, 352,
    332, 688, 662, 322, 635, 655, 639, 639, 623, 620, 438, 373, 304, 666, 655, 370,
    95, 425, 589, 423, 611, 611, 589, 713, 611, 331, 167, 327, 95, 425, 589, 423,
    267, 354, 337, 264, 588, 217, 209, 540, 569, 203, 159, 244, 261, 347, 262, 260,
    309, 382, 389, 319, 619, 259, 254, 581, 608, 231, 171, 248, 301, 388, 332, 287,
    256, 350, 343, 259, 572, 292, 289, 514, 559, 164, 103, 163, 260, 344, 304, 244,
    288, 604, 644, 297, 654, 668, 673, 610, 648, 492, 85, 188, 298, 644, 487, 288,
    422, 526, 532, 325, 677, 489, 504, 587, 666, 278, 82, 128, 413, 560, 382, 249,
    241, 682, 595, 564, 570, 630, 571, 713, 452, 636, 113, 270, 241, 711, 418, 498,
    295, 452, 451, 259, 730, 402, 391, 658, 731, 430, 165, 320, 319, 484, 241, 223,
    284, 544, 525, 298, 694, 541, 479, 683, 694, 521, 188, 318, 286, 594, 372, 320,
    346, 520, 522, 318, 721, 470, 447, 676, 723, 475, 192, 304, 349, 557, 331, 280,
    44, 343, 484, 254, 487, 520, 47, 489, 487, 520, 21, 221, 121, 628, 514, 566,
    649, 66, 66, 649, 708, 72, 66, 649, 708, 72, 6, 60, 649, 66, 0, 0,
    489, 47, 296, 195, 611, 518, 509, 506, 545, 118, 84, 173, 254, 298, 296, 195,
    261, 547, 303, 423, 569, 611, 589, 713, 325, 331, 72, 232, 261, 589, 498, 330,
    306, 156, 277, 223, 527, 256, 459, 455, 527, 256, 240, 72, 305, 413, 404, 106,
    289, 356, 368, 121, 466, 139, 430, 570, 508, 375, 412, 353, 289, 356, 485, 321,
    306, 156, 277, 223, 462, 21, 223, 392, 462, 21, 4, 8, 305, 157, 148, 106,
    212, 349, 325, 247, 531, 300, 275, 503, 524, 223, 151, 197, 219, 345, 283, 248,
    285, 627, 620, 299, 660, 563, 540, 651, 656, 496, 317, 313, 284, 629, 594, 395,
    258, 362, 374, 199, 476, 219, 264, 455, 476, 217, 200, 183, 266, 348, 328, 176,
    276, 421, 419, 277, 569, 321, 316, 530, 548, 210, 158, 182, 269, 430, 396, 271,
    106, 517, 539, 398, 411, 570, 392, 608, 402, 570, 289, 283, 102, 528, 503, 324,
    345, 572, 572, 233, 697, 472, 500, 581, 690, 384, 325, 316, 350, 584, 569, 266,
    286, 545, 523, 291, 650, 509, 454, 608, 642, 379, 200, 241, 287, 588, 539, 301,
    286, 571, 561, 292, 651, 504, 460, 617, 644, 425, 272, 281, 286, 586, 544, 308,
    42, 375, 409, 254, 233, 342, 289, 516, 233, 342, 254, 266, 60, 469, 420, 327,
    179, 395, 397, 182, 315, 345, 371, 364, 315, 345, 276, 189, 178, 395, 368, 129,
    98, 437, 480, 254, 416, 536, 463, 470, 335, 406, 154, 138, 88, 435, 505, 290,
    223, 359, 419, 74, 349, 389, 435, 389, 347, 145, 117, 65, 240, 363, 527, 141,
    321, 444, 365, 104, 446, 248, 304, 349, 445, 245, 210, 146, 314, 428, 356, 138,
    270, 486, 475, 210, 542, 502, 502, 470, 510, 186, 107, 111, 228, 517, 478, 191,
    197, 376, 361, 177, 473, 361, 357, 423, 446, 199, 136, 112, 183, 386, 364, 175,
    210, 427, 407, 219, 475, 314, 309, 446, 468, 245, 172, 153, 215, 436, 399, 219,
    343, 512, 477, 222, 503, 402, 486, 507, 503, 416, 297, 239, 343, 608, 549, 203,
    275, 596, 567, 162, 589, 543, 580, 461, 584, 440, 284, 206, 279, 601, 556, 204,
    70, 433, 596, 283, 484, 628, 383, 532, 484, 628, 286, 271, 97, 593, 468, 240,
    205, 552, 550, 214, 532, 526, 489, 511, 533, 460, 259, 207, 219, 576, 538, 233,
    121, 628, 604, 287, 487, 700, 634, 600, 487, 572, 99, 55, 121, 654, 517, 310,
    336, 510, 497, 188, 513, 575, 607, 484, 435, 216, 72, 44, 336, 505, 415, 91,
    231, 332, 277, 315, 522, 294, 256, 477, 525, 225, 45, 34, 248, 507, 347, 125,
    273, 423, 410, 260, 583, 336, 320, 522, 576, 231, 100, 88, 275, 448, 263, 140,
    245, 367, 354, 270, 560, 275, 235, 508, 558, 250, 128, 111, 258, 390, 217, 74,
    237, 368, 349, 318, 562, 338, 296, 500, 553, 232, 66, 53, 241, 485, 301, 164,
    253, 540, 482, 378, 597, 623, 382, 509, 597, 582, 50, 33, 223, 651, 468, 262,
    283, 613, 592, 334, 608, 633, 556, 592, 608, 614, 197, 142, 279, 628, 394, 245,
    251, 527, 520, 334, 583, 577, 473, 583, 573, 536, 116, 91, 233, 567, 327, 160,
    292, 525, 527, 335, 614, 577, 520, 563, 613, 506, 81, 57, 284, 627, 368, 213,
    6, 312, 391, 125, 116, 625, 387, 117, 4, 488, 80, 4, 22, 480, 132, 0,
    15, 215, 414, 97, 87, 407, 399, 86, 0, 219, 219, 0, 0, 201, 201, 0,
    18, 435, 558, 118, 112, 688, 547, 108, 7, 571, 321, 1, 6, 526, 293, 0,
    45, 478, 487, 227, 239, 715, 436, 169, 34, 594, 79, 0, 31, 545, 72, 0,
    19, 336, 381, 98, 82, 534, 310, 66, 0, 399, 90, 0, 1, 369, 84, 0,
    25, 394, 379, 111, 101, 614, 310, 69, 9, 510, 73, 0, 9, 467, 67, 0,
    25, 474, 648, 149, 131, 691, 692, 132, 12, 596, 596, 12, 37, 571, 555, 18,
    58, 556, 508, 201, 264, 796, 468, 110, 141, 774, 208, 0, 155, 713, 221, 6,
    40, 494, 609, 222, 240, 783, 633, 183, 54, 706, 380, 7, 47, 646, 340, 0,
    37, 502, 569, 192, 218, 767, 580, 160, 47, 679, 270, 7, 36, 619, 234, 0,
    112, 391, 301, 74, 201, 578, 177, 17, 204, 442, 7, 1, 187, 500, 66, 0,
    8, 367, 307, 75, 86, 320, 197, 0, 0, 0, 0, 0, 75, 265, 169, 0,
    34, 398, 254, 126, 114, 542, 176, 8, 45, 426, 10, 0, 109, 490, 101, 1,
    20, 392, 264, 138, 118, 626, 224, 17, 42, 550, 51, 0, 104, 572, 169, 3,
    14, 359, 263, 126, 99, 542, 212, 17, 15, 418, 36, 0, 81, 480, 154, 3,
    91, 574, 347, 215, 221, 752, 264, 36, 142, 720, 71, 0, 167, 679, 141, 3,
    29, 454, 445, 157, 148, 737, 435, 68, 48, 685, 252, 1, 96, 658, 329, 9,
    53, 573, 377, 223, 202, 768, 351, 35, 96, 738, 162, 0, 169, 702, 278, 10,
    21, 269, 443, 170, 157, 534, 435, 159, 2, 341, 178, 2, 0, 310, 162, 0,
    19, 229, 647, 155, 133, 547, 712, 136, 0, 222, 582, 12, 0, 204, 533, 11,
    28, 385, 649, 225, 203, 684, 678, 205, 1, 476, 473, 0, 0, 433, 432, 0,
    26, 410, 573, 244, 230, 695, 583, 229, 6, 534, 310, 3, 3, 487, 280, 0,
    16, 320, 533, 97, 82, 554, 556, 82, 0, 417, 417, 0, 0, 381, 381, 0,
    26, 392, 421, 132, 111, 637, 385, 79, 9, 567, 216, 0, 22, 530, 217, 3,
    24, 423, 601, 118, 93, 654, 617, 92, 1, 544, 472, 0, 2, 501, 436, 0,
    17, 148, 490, 51, 31, 216, 481, 31, 0, 72, 402, 0, 0, 66, 368, 0,
    15, 328, 457, 64, 47, 491, 425, 47, 0, 357, 270, 0, 0, 332, 250, 0,
    1, 313, 258, 109, 52, 549, 256, 30, 0, 468, 105, 0, 35, 488, 189, 6,
    13, 425, 473, 166, 110, 707, 469, 46, 34, 666, 339, 0, 59, 638, 393, 12,
    44, 401, 368, 181, 165, 561, 282, 131, 18, 438, 36, 0, 16, 402, 33, 0,
    56, 491, 522, 278, 267, 723, 479, 213, 30, 624, 171, 0, 28, 571, 157, 0,
    240, 363, 556, 439, 429, 105, 295, 453, 240, 363, 601, 469, 209, 417, 595, 217,
    260, 349, 512, 411, 370, 103, 415, 456, 209, 380, 557, 401, 166, 347, 423, 147,
    141, 380, 394, 295, 254, 183, 178, 296, 96, 366, 391, 318, 26, 322, 370, 200,
    176, 450, 401, 413, 387, 223, 132, 419, 129, 435, 435, 444, 40, 332, 432, 231,
    183, 331, 292, 340, 345, 137, 86, 345, 150, 344, 306, 374, 44, 276, 332, 227,
    226, 384, 335, 377, 379, 126, 107, 399, 189, 389, 349, 414, 62, 315, 391, 234,
    397, 490, 537, 561, 555, 253, 380, 612, 360, 488, 568, 564, 233, 395, 558, 284,
    188, 579, 628, 634, 625, 608, 279, 670, 188, 579, 644, 689, 120, 407, 505, 453,
    382, 429, 555, 494, 521, 253, 461, 537, 341, 425, 597, 475, 119, 322, 491, 167,
    160, 564, 609, 522, 344, 486, 482, 569, 127, 510, 663, 540, 97, 413, 560, 210,
    319, 525, 446, 565, 573, 330, 280, 614, 255, 505, 488, 608, 137, 394, 542, 305,
    327, 606, 577, 566, 592, 367, 376, 618, 319, 604, 633, 612, 160, 510, 603, 342,
    334, 590, 520, 522, 571, 344, 333, 599, 283, 568, 567, 588, 172, 485, 573, 300,
    318, 480, 480, 318, 342, 258, 258, 342, 175, 373, 501, 347, 147, 402, 529, 318,
    162, 363, 407, 219, 202, 152, 42, 56, 162, 363, 428, 247, 146, 296, 505, 304,
    219, 314, 358, 310, 332, 122, 172, 372, 278, 295, 382, 386, 92, 318, 384, 226,
    204, 401, 397, 366, 372, 155, 164, 396, 186, 401, 423, 405, 58, 321, 403, 199,
    302, 590, 559, 336, 413, 341, 437, 429, 236, 561, 577, 387, 225, 551, 478, 110,
    152, 624, 545, 522, 406, 569, 322, 564, 142, 581, 731, 570, 120, 542, 644, 237,
    381, 581, 663, 521, 551, 303, 480, 567, 366, 590, 697, 535, 245, 527, 644, 197,
    285, 594, 557, 480, 515, 371, 377, 543, 251, 574, 611, 526, 142, 475, 574, 270,
    289, 346, 452, 335, 438, 47, 366, 168, 326, 354, 478, 163, 265, 433, 440, 60,
    280, 456, 622, 428, 597, 197, 264, 261, 301, 475, 672, 282, 142, 428, 595, 154,
    194, 476, 527, 301, 335, 257, 250, 265, 135, 452, 565, 281, 50, 267, 447, 175,
    345, 296, 450, 193, 369, 34, 318, 45, 326, 305, 436, 45, 196, 317, 392, 30,
    318, 307, 374, 240, 352, 54, 240, 156, 281, 330, 373, 156, 163, 203, 335, 108,
    412, 378, 490, 325, 512, 134, 401, 248, 380, 381, 531, 250, 286, 324, 462, 117,
    292, 261, 340, 390, 392, 89, 246, 397, 212, 323, 437, 323, 134, 232, 322, 85,
    312, 303, 472, 267, 472, 69, 394, 186, 265, 310, 510, 180, 218, 278, 390, 66,
    276, 282, 394, 261, 457, 77, 301, 202, 239, 279, 432, 197, 151, 248, 348, 82,
    417, 595, 712, 536, 717, 435, 481, 423, 446, 607, 775, 423, 360, 483, 717, 241,
    359, 458, 357, 556, 466, 93, 357, 606, 395, 462, 368, 387, 449, 429, 370, 84,
    498, 438, 657, 406, 635, 267, 598, 354, 500, 447, 712, 344, 457, 341, 563, 139,
    440, 376, 599, 327, 627, 209, 570, 249, 331, 369, 644, 248, 242, 253, 522, 124,
    423, 364, 527, 373, 665, 247, 466, 351, 375, 349, 579, 344, 257, 225, 498, 158,
    454, 411, 608, 463, 675, 270, 560, 432, 418, 403, 657, 411, 288, 303, 567, 163,
    403, 450, 551, 381, 641, 268, 512, 339, 359, 445, 626, 334, 238, 292, 520, 160,
    240, 363, 589, 233, 429, 108, 471, 60, 419, 407, 585, 60, 221, 115, 455, 55,
    146, 322, 158, 171, 56, 42, 258, 342, 284, 214, 258, 342, 172, 128, 236, 313,
    394, 98, 291, 419, 429, 105, 105, 429, 240, 250, 293, 419, 184, 84, 244, 65,
    220, 271, 353, 183, 414, 76, 247, 116, 195, 254, 384, 119, 117, 214, 326, 61,
    268, 278, 432, 202, 443, 84, 331, 123, 227, 289, 458, 121, 150, 264, 358, 52,
    253, 479, 466, 436, 424, 159, 170, 450, 207, 482, 500, 465, 104, 423, 503, 219,
    249, 574, 530, 433, 468, 365, 337, 490, 204, 549, 573, 488, 113, 475, 566, 277,
    268, 344, 439, 435, 352, 69, 258, 476, 271, 334, 458, 466, 102, 308, 385, 186,
    231, 337, 311, 350, 372, 128, 138, 378, 215, 342, 320, 387, 103, 330, 330, 228,
    278, 449, 373, 471, 505, 265, 183, 492, 275, 463, 399, 515, 85, 347, 427, 309,
    348, 574, 573, 443, 477, 289, 441, 480, 300, 565, 618, 465, 205, 514, 575, 221,
    282, 535, 464, 451, 490, 322, 278, 501, 253, 528, 499, 500, 140, 459, 497, 296,
    157, 347, 342, 220, 98, 121, 294, 240, 178, 390, 318, 237, 94, 303, 315, 114,
    116, 322, 251, 70, 75, 115, 17, 11, 106, 316, 260, 69, 70, 283, 283, 70,
    92, 458, 523, 366, 239, 364, 321, 393, 61, 417, 565, 394, 39, 358, 466, 182,
    171, 483, 419, 280, 305, 355, 207, 295, 130, 462, 444, 306, 92, 426, 428, 196,
    149, 322, 320, 238, 252, 198, 174, 249, 122, 323, 323, 253, 74, 303, 319, 157,
    187, 363, 395, 285, 294, 168, 222, 304, 170, 362, 415, 308, 99, 339, 368, 160,
    117, 535, 485, 479, 322, 501, 281, 522, 96, 510, 527, 522, 66, 410, 441, 373,
    209, 522, 478, 359, 382, 359, 298, 395, 178, 511, 514, 395, 101, 446, 492, 219,
    245, 547, 533, 336, 392, 329, 390, 357, 224, 538, 571, 358, 141, 454, 518, 214,
    333, 378, 504, 44, 389, 452, 341, 23, 342, 533, 472, 148, 306, 422, 529, 218,
    116, 472, 472, 116, 126, 538, 464, 98, 149, 540, 388, 200, 277, 493, 446, 321,
    253, 316, 509, 88, 312, 323, 419, 60, 391, 419, 381, 177, 354, 327, 393, 222,
    315, 340, 442, 107, 354, 378, 375, 84, 239, 400, 344, 198, 233, 228, 315, 261,
    244, 319, 463, 178, 300, 332, 392, 117, 276, 540, 494, 257, 281, 288, 335, 266,
    152, 219, 344, 134, 199, 271, 286, 74, 193, 412, 355, 174, 224, 200, 196, 221,
    150, 287, 373, 190, 216, 344, 331, 127, 205, 460, 358, 198, 253, 246, 237, 256,
    163, 267, 395, 126, 250, 309, 361, 86, 228, 456, 385, 186, 254, 226, 259, 246,
    300, 589, 661, 149, 274, 619, 577, 109, 264, 651, 569, 222, 298, 556, 563, 367,
    300, 492, 638, 207, 409, 510, 552, 106, 422, 570, 526, 213, 392, 489, 557, 291,
    74, 381, 476, 373, 210, 584, 581, 358, 163, 694, 548, 276, 262, 566, 493, 364,
    249, 399, 522, 209, 411, 484, 591, 172, 336, 605, 528, 228, 339, 338, 374, 318,
    303, 408, 567, 185, 372, 451, 519, 131, 354, 614, 540, 221, 340, 333, 406, 276,
    203, 400, 502, 204, 300, 488, 511, 154, 261, 609, 518, 232, 302, 356, 373, 290,
    238, 370, 367, 399, 400, 152, 174, 428, 218, 377, 387, 434, 107, 363, 378, 241,
    330, 131, 3, 0, 373, 345, 349, 117, 365, 186, 199, 353, 335, 169, 172, 335,
    358, 134, 70, 9, 426, 383, 468, 208, 395, 115, 368, 452, 355, 85, 337, 423,
    307, 255, 60, 25, 341, 475, 435, 274, 337, 245, 20, 28, 307, 216, 0, 0,
    450, 270, 50, 10, 493, 476, 461, 273, 492, 286, 292, 485, 453, 248, 259, 453,
    266, 87, 65, 13, 341, 323, 342, 231, 306, 90, 67, 290, 266, 53, 53, 266,
    349, 104, 41, 4, 409, 366, 386, 214, 387, 117, 112, 382, 349, 81, 85, 348,
    536, 290, 14, 4, 587, 514, 507, 169, 583, 345, 642, 421, 535, 303, 589, 437,
    401, 377, 40, 10, 437, 542, 391, 258, 441, 411, 89, 366, 405, 374, 69, 333,
    536, 451, 50, 14, 576, 626, 548, 350, 576, 481, 410, 559, 536, 441, 373, 530,
    541, 275, 48, 9, 593, 572, 585, 320, 591, 340, 352, 578, 541, 262, 297, 541,
    528, 368, 78, 16, 576, 592, 580, 372, 576, 393, 366, 571, 528, 344, 325, 525,
    398, 258, 55, 10, 437, 453, 355, 265, 435, 260, 76, 344, 398, 234, 61, 311,
    284, 79, 46, 4, 354, 329, 404, 181, 325, 87, 226, 395, 284, 52, 204, 371,
    328, 174, 68, 14, 379, 408, 385, 246, 363, 170, 157, 358, 330, 140, 140, 326,
    449, 550, 74, 41, 489, 800, 754, 449, 489, 601, 601, 489, 449, 531, 531, 449,
    469, 320, 49, 9, 512, 610, 611, 300, 511, 383, 402, 507, 469, 309, 339, 471,
    340, 198, 0, 0, 222, 448, 311, 63, 220, 307, 224, 211, 347, 345, 345, 347,
    383, 132, 22, 2, 411, 348, 380, 51, 400, 163, 358, 102, 402, 247, 415, 238,
    286, 515, 33, 5, 195, 633, 396, 197, 195, 543, 230, 330, 261, 539, 317, 366,
    373, 462, 24, 6, 282, 625, 479, 175, 282, 497, 500, 272, 375, 544, 517, 371,
    118, 34, 25, 3, 29, 269, 425, 70, 8, 29, 348, 90, 147, 131, 339, 201,
    195, 249, 24, 2, 75, 402, 359, 120, 75, 259, 278, 284, 156, 325, 337, 346,
    310, 163, 20, 0, 244, 306, 305, 30, 237, 182, 357, 57, 301, 275, 422, 178,
    209, 324, 0, 0, 144, 431, 246, 73, 144, 363, 240, 208, 178, 364, 283, 259,
    291, 229, 19, 1, 243, 405, 363, 97, 241, 256, 255, 224, 292, 307, 313, 283,
    244, 216, 15, 1, 173, 385, 341, 88, 171, 238, 250, 187, 238, 293, 309, 257,
    314, 549, 76, 15, 195, 612, 506, 337, 195, 579, 474, 465, 290, 594, 503, 494,
    341, 201, 42, 5, 386, 527, 520, 168, 371, 237, 533, 383, 339, 182, 491, 367,
    466, 347, 3, 0, 495, 528, 395, 174, 495, 411, 399, 483, 475, 394, 392, 475,
    337, 426, 7, 1, 309, 530, 367, 185, 309, 472, 324, 469, 337, 465, 330, 470,
    372, 338, 19, 2, 309, 487, 412, 144, 309, 377, 372, 315, 342, 414, 414, 381,
    440, 428, 19, 2, 405, 582, 478, 203, 405, 473, 452, 401, 438, 494, 478, 443,
    491, 336, 5, 1, 522, 475, 429, 122, 522, 383, 533, 235, 492, 399, 524, 301,
    256, 331, 8, 0, 153, 515, 402, 99, 153, 355, 311, 210, 244, 423, 354, 298,
    442, 480, 60, 13, 485, 672, 595, 345, 486, 523, 287, 470, 446, 472, 240, 430,
    397, 351, 49, 9, 432, 595, 571, 257, 432, 390, 413, 425, 397, 338, 369, 397,
    374, 164, 56, 9, 425, 381, 368, 263, 410, 159, 149, 404, 374, 136, 132, 374,
    440, 207, 67, 14, 495, 464, 480, 306, 484, 232, 224, 482, 440, 182, 195, 443,
    476, 281, 55, 12, 521, 530, 548, 333, 521, 319, 295, 516, 476, 268, 261, 476,
    168, 389, 400, 187, 79, 43, 225, 417, 0, 0, 225, 417, 0, 0, 207, 381,
    281, 265, 62, 10, 309, 431, 393, 205, 307, 270, 202, 285, 281, 241, 181, 260,
    255, 182, 65, 6, 291, 362, 357, 181, 280, 169, 181, 281, 253, 145, 164, 258,
    330, 531, 69, 22, 360, 668, 511, 275, 360, 561, 216, 326, 330, 514, 162, 295,
    358, 300, 41, 6, 390, 540, 522, 216, 390, 346, 297, 381, 358, 289, 248, 353,
    155, 334, 0, 0, 33, 336, 314, 239, 33, 312, 186, 504, 75, 397, 189, 462,
    235, 285, 13, 1, 207, 420, 347, 120, 207, 306, 268, 244, 229, 324, 289, 265,
    263, 684, 66, 0, 126, 753, 491, 357, 126, 727, 466, 537, 263, 684, 418, 492,
    375, 581, 30, 3, 363, 711, 484, 210, 363, 640, 552, 457, 364, 600, 530, 452,
    383, 389, 4, 0, 357, 524, 439, 156, 357, 438, 500, 346, 384, 451, 500, 379,
    350, 442, 26, 5, 327, 612, 505, 224, 327, 484, 411, 393, 342, 482, 400, 393,
    3, 307, 306, 3, 5, 502, 504, 5, 6, 579, 579, 6, 5, 531, 531, 5,
    44, 520, 507, 42, 55, 648, 642, 55, 63, 750, 750, 63, 58, 688, 688, 58,
    0, 231, 225, 0, 2, 426, 423, 0, 0, 507, 507, 0, 2, 471, 471, 2,
    29, 297, 32, 0, 54, 550, 57, 0, 66, 690, 72, 0, 61, 659, 335, 26,
    24, 289, 32, 0, 18, 212, 24, 0, 0, 0, 0, 0, 19, 249, 249, 19,
    11, 161, 237, 0, 40, 296, 401, 3, 0, 150, 459, 3, 95, 310, 515, 97,
    9, 305, 117, 0, 49, 478, 155, 0, 6, 522, 198, 0, 61, 546, 325, 59,
    14, 251, 139, 0, 46, 423, 322, 0, 0, 378, 390, 0, 56, 454, 460, 55,
    7, 234, 154, 0, 33, 356, 246, 0, 0, 315, 324, 0, 34, 397, 402, 35,
    8, 394, 394, 8, 86, 537, 656, 183, 0, 537, 831, 240, 75, 585, 763, 220,
    45, 528, 301, 0, 95, 602, 323, 0, 72, 744, 417, 0, 99, 702, 478, 49,
    21, 236, 392, 15, 90, 422, 595, 35, 0, 294, 669, 39, 83, 419, 664, 110,
    19, 426, 356, 2, 86, 548, 464, 6, 9, 576, 579, 9, 78, 600, 602, 78,
    17, 178, 132, 0, 121, 437, 189, 0, 3, 273, 231, 0, 161, 456, 435, 161,
    14, 159, 145, 0, 68, 361, 233, 0, 0, 204, 264, 0, 147, 376, 412, 147,
    7, 203, 351, 0, 112, 476, 428, 0, 7, 310, 549, 0, 237, 507, 632, 237,
    1, 300, 218, 0, 158, 502, 220, 0, 15, 437, 306, 0, 217, 572, 516, 215,
    7, 296, 292, 0, 138, 528, 316, 0, 8, 415, 405, 0, 234, 577, 577, 234,
    20, 384, 389, 20, 32, 570, 569, 30, 36, 669, 669, 36, 34, 617, 616, 34,
    0, 216, 273, 19, 30, 347, 573, 110, 2, 375, 804, 159, 49, 478, 738, 145,
    4, 361, 355, 4, 32, 439, 394, 6, 6, 573, 576, 9, 40, 572, 575, 40,
    28, 226, 230, 0, 138, 519, 367, 0, 0, 330, 414, 0, 242, 534, 572, 243,
    0, 39, 341, 24, 0, 73, 599, 43, 0, 75, 620, 44, 11, 238, 504, 29,
    0, 169, 475, 48, 0, 267, 717, 74, 0, 279, 758, 79, 28, 421, 552, 44,
    3, 94, 505, 107, 5, 147, 707, 174, 0, 72, 744, 186, 70, 292, 623, 120,
    0, 150, 521, 91, 0, 214, 736, 134, 0, 213, 774, 141, 52, 420, 606, 75,
    5, 359, 359, 5, 6, 514, 514, 6, 6, 552, 552, 6, 5, 506, 506, 5,
    0, 22, 286, 25, 0, 33, 482, 40, 0, 31, 501, 42, 11, 207, 449, 27,
    0, 51, 204, 41, 0, 0, 0, 0, 0, 0, 9, 3, 41, 254, 344, 67,
    1, 64, 269, 65, 1, 77, 392, 107, 0, 1, 334, 114, 33, 224, 420, 75,
    0, 16, 248, 55, 0, 17, 423, 127, 0, 0, 405, 135, 49, 186, 386, 85,
    1, 78, 397, 112, 1, 100, 604, 187, 0, 24, 603, 198, 59, 220, 558, 133,
    2, 76, 311, 74, 3, 106, 514, 125, 0, 3, 483, 132, 36, 224, 487, 84,
    2, 68, 415, 110, 10, 238, 617, 152, 0, 30, 620, 170, 59, 307, 584, 105,
    0, 292, 512, 53, 0, 416, 736, 80, 0, 435, 759, 81, 28, 510, 536, 35,
    0, 113, 434, 41, 0, 178, 690, 66, 0, 187, 720, 69, 24, 387, 593, 43,
    713, 777, 777, 713, 777, 846, 846, 777, 777, 846, 846, 777, 713, 777, 777, 713,
    0, 32, 253, 10, 0, 71, 531, 20, 0, 72, 555, 21, 5, 190, 475, 16,
    0, 129, 355, 20, 0, 236, 639, 37, 0, 249, 672, 39, 12, 361, 525, 26,
    0, 40, 305, 34, 0, 38, 512, 70, 0, 15, 527, 75, 24, 195, 437, 43,
    0, 70, 417, 56, 1, 140, 665, 106, 0, 96, 727, 117, 47, 293, 578, 65,
    2, 66, 222, 98, 1, 36, 255, 152, 0, 0, 204, 156, 44, 195, 328, 116,
    7, 107, 272, 115, 4, 80, 358, 203, 0, 0, 302, 210, 47, 194, 394, 123,
    9, 144, 381, 135, 9, 153, 585, 223, 0, 7, 544, 229, 79, 308, 545, 134,
    335, 125, 0, 0, 368, 214, 406, 183, 397, 626, 424, 33, 341, 267, 376, 158,
    438, 246, 16, 18, 484, 356, 315, 101, 488, 655, 263, 4, 445, 325, 409, 184,
    292, 55, 22, 19, 323, 169, 338, 97, 376, 538, 267, 4, 297, 110, 348, 158,
    354, 77, 18, 16, 388, 182, 330, 85, 419, 550, 179, 2, 356, 175, 383, 124,
    502, 379, 30, 22, 552, 540, 476, 168, 552, 791, 476, 22, 507, 482, 546, 246,
    586, 318, 34, 32, 639, 482, 522, 192, 639, 785, 493, 22, 586, 428, 579, 312,
    511, 172, 31, 19, 561, 333, 465, 118, 581, 716, 381, 10, 514, 311, 570, 214,
    536, 250, 29, 22, 585, 415, 516, 150, 588, 770, 390, 9, 536, 399, 583, 214,
    354, 451, 34, 27, 387, 568, 449, 128, 387, 765, 493, 28, 354, 492, 467, 219,
    345, 140, 16, 15, 376, 243, 306, 73, 395, 568, 195, 4, 351, 241, 377, 139,
    451, 494, 40, 36, 468, 623, 504, 211, 468, 800, 539, 43, 456, 580, 566, 336,
    317, 219, 5, 5, 237, 267, 337, 163, 245, 553, 373, 18, 337, 396, 515, 264,
    326, 545, 30, 17, 213, 600, 339, 195, 213, 735, 532, 59, 301, 595, 489, 354,
    137, 53, 11, 10, 0, 12, 175, 117, 13, 240, 251, 9, 92, 193, 364, 195,
    232, 235, 39, 29, 105, 288, 354, 150, 105, 526, 321, 10, 208, 362, 440, 241,
    218, 152, 4, 3, 162, 182, 243, 90, 171, 417, 235, 4, 231, 272, 420, 167,
    262, 320, 8, 6, 222, 371, 282, 117, 222, 574, 323, 6, 263, 406, 438, 178,
    263, 213, 10, 7, 204, 249, 287, 116, 209, 484, 297, 4, 261, 329, 431, 179,
    423, 427, 7, 8, 357, 474, 296, 197, 357, 651, 525, 55, 409, 540, 526, 364,
    495, 421, 45, 58, 540, 565, 505, 201, 540, 730, 561, 46, 495, 442, 448, 309,
    404, 186, 61, 48, 404, 303, 421, 151, 421, 648, 528, 50, 409, 279, 464, 304,
    403, 350, 10, 7, 387, 403, 287, 119, 387, 604, 461, 20, 403, 453, 557, 255,
    487, 355, 6, 6, 483, 401, 303, 165, 483, 615, 471, 25, 488, 465, 545, 309,
    12, 142, 346, 90, 319, 606, 125, 1, 219, 405, 325, 14, 0, 23, 295, 262,
    379, 123, 27, 18, 415, 235, 352, 77, 437, 558, 282, 4, 381, 171, 389, 156,
    470, 258, 39, 18, 513, 454, 474, 85, 518, 704, 449, 14, 470, 311, 520, 207,
    473, 241, 30, 25, 516, 374, 466, 143, 520, 683, 497, 22, 473, 291, 488, 247,
    252, 266, 73, 49, 276, 423, 440, 104, 276, 697, 378, 10, 252, 337, 417, 165,
    277, 266, 19, 18, 301, 348, 315, 99, 303, 646, 254, 2, 278, 322, 370, 123,
    239, 93, 19, 12, 255, 172, 316, 59, 282, 504, 205, 2, 242, 157, 344, 98,
    273, 170, 31, 16, 298, 268, 348, 79, 316, 607, 294, 8, 275, 234, 395, 129,
    369, 275, 29, 20, 402, 400, 435, 96, 405, 689, 427, 10, 369, 326, 475, 168,
    251, 380, 0, 0, 141, 400, 191, 203, 141, 487, 341, 35, 200, 508, 381, 273,
    225, 262, 4, 2, 171, 291, 232, 94, 171, 490, 297, 5, 212, 338, 411, 165,
    367, 388, 3, 3, 336, 434, 269, 124, 336, 621, 490, 27, 360, 484, 519, 264,
    16, 531, 515, 3, 3, 564, 564, 3, 3, 564, 564, 3, 16, 532, 532, 16,
    57, 680, 680, 57, 63, 744, 744, 63, 63, 744, 744, 63, 57, 683, 683, 57,
    49, 441, 321, 0, 0, 351, 351, 0, 0, 351, 351, 0, 68, 449, 452, 73,
    52, 234, 46, 0, 0, 0, 0, 0, 0, 1, 9, 0, 18, 167, 306, 52,
    114, 593, 66, 0, 39, 591, 72, 0, 39, 592, 77, 0, 67, 584, 378, 118,
    38, 295, 458, 3, 0, 150, 489, 3, 0, 150, 489, 3, 79, 302, 534, 79,
    55, 315, 188, 0, 0, 186, 198, 0, 0, 186, 198, 0, 73, 292, 325, 91,
    48, 551, 746, 167, 0, 516, 813, 183, 0, 516, 813, 183, 48, 551, 746, 167,
    89, 693, 372, 0, 69, 738, 405, 0, 69, 738, 405, 0, 89, 693, 464, 41,
    48, 428, 681, 91, 0, 333, 741, 99, 0, 333, 741, 99, 56, 447, 699, 118,
    36, 605, 592, 25, 27, 648, 648, 27, 27, 648, 648, 27, 37, 606, 606, 37,
    40, 555, 212, 0, 6, 552, 231, 0, 6, 552, 231, 0, 55, 559, 338, 52,
    177, 460, 6, 0, 48, 450, 6, 0, 45, 438, 20, 0, 8, 268, 402, 151,
    241, 592, 178, 0, 0, 444, 195, 0, 0, 442, 202, 0, 0, 285, 511, 241,
    133, 455, 85, 0, 0, 348, 93, 0, 0, 349, 97, 0, 23, 298, 374, 136,
    118, 465, 165, 0, 0, 357, 180, 0, 0, 355, 181, 0, 3, 256, 377, 118,
    169, 551, 386, 0, 0, 456, 423, 0, 0, 449, 423, 0, 0, 271, 508, 169,
    214, 633, 212, 0, 9, 573, 231, 0, 9, 568, 239, 0, 3, 381, 493, 210,
    3, 446, 434, 0, 0, 477, 477, 0, 0, 477, 477, 0, 3, 448, 448, 3,
    26, 345, 341, 0, 0, 276, 372, 0, 0, 276, 372, 0, 26, 344, 417, 28,
    25, 394, 283, 0, 0, 324, 309, 0, 0, 324, 309, 0, 27, 395, 381, 27,
    59, 366, 263, 0, 0, 201, 279, 0, 0, 201, 279, 0, 161, 379, 429, 161,
    165, 651, 446, 0, 0, 486, 486, 0, 0, 486, 486, 0, 342, 651, 651, 342,
    104, 493, 453, 0, 0, 237, 486, 0, 0, 237, 486, 0, 261, 501, 612, 261,
    139, 539, 377, 0, 0, 357, 411, 0, 0, 357, 411, 0, 241, 542, 566, 241,
    348, 375, 324, 316, 345, 289, 218, 381, 264, 231, 105, 299, 173, 153, 67, 197,
    398, 428, 321, 353, 349, 345, 348, 562, 294, 303, 330, 597, 243, 217, 236, 426,
    451, 398, 378, 383, 524, 194, 345, 255, 519, 180, 300, 231, 391, 135, 223, 174,
    356, 342, 281, 328, 327, 192, 218, 265, 217, 142, 142, 219, 163, 107, 107, 164,
    389, 401, 348, 326, 404, 346, 313, 436, 252, 240, 186, 381, 161, 157, 123, 246,
    389, 355, 240, 320, 487, 181, 323, 242, 450, 114, 276, 177, 296, 74, 188, 113,
    359, 389, 310, 322, 384, 256, 263, 345, 318, 192, 192, 318, 221, 135, 133, 220,
    384, 407, 345, 314, 641, 493, 492, 603, 588, 387, 365, 600, 340, 223, 212, 348,
    462, 439, 379, 382, 690, 393, 516, 504, 666, 318, 432, 453, 419, 199, 271, 285,
    349, 354, 264, 315, 668, 371, 444, 451, 651, 228, 314, 414, 397, 141, 186, 250,
    373, 402, 313, 352, 652, 461, 502, 600, 606, 360, 393, 569, 364, 215, 239, 347,
    423, 394, 331, 346, 508, 303, 305, 470, 492, 285, 282, 474, 360, 208, 206, 349,
    417, 391, 322, 375, 465, 260, 301, 327, 423, 234, 255, 279, 305, 171, 184, 202,
    367, 382, 302, 348, 371, 215, 254, 319, 309, 171, 195, 294, 224, 124, 140, 212,
    573, 522, 398, 492, 472, 453, 493, 378, 354, 423, 423, 354, 272, 326, 326, 272,
    443, 459, 434, 203, 645, 639, 616, 547, 580, 374, 534, 743, 388, 248, 360, 502,
    418, 435, 355, 337, 685, 522, 554, 649, 669, 459, 456, 672, 442, 304, 304, 444,
    461, 464, 455, 356, 616, 555, 484, 633, 564, 492, 267, 636, 360, 318, 170, 405,
    433, 474, 386, 400, 658, 505, 512, 608, 597, 402, 387, 569, 400, 268, 262, 381,
    343, 330, 288, 257, 406, 247, 328, 326, 345, 132, 338, 346, 363, 247, 404, 375,
    373, 355, 375, 239, 390, 229, 265, 333, 326, 214, 248, 351, 351, 316, 232, 373,
    406, 389, 309, 154, 501, 320, 297, 292, 499, 299, 188, 315, 393, 328, 271, 349,
    272, 281, 235, 158, 97, 284, 112, 308, 20, 284, 114, 327, 268, 361, 261, 401,
    325, 318, 296, 223, 300, 260, 287, 409, 286, 210, 229, 436, 282, 255, 282, 355,
    326, 307, 261, 136, 365, 273, 199, 211, 334, 230, 156, 210, 332, 285, 242, 306,
    266, 259, 225, 127, 426, 347, 285, 336, 402, 309, 248, 361, 276, 244, 203, 274,
    268, 249, 211, 163, 337, 210, 229, 284, 310, 175, 197, 277, 280, 203, 208, 273,
    289, 278, 233, 149, 330, 252, 243, 267, 296, 181, 183, 267, 302, 260, 267, 302,
    286, 305, 267, 191, 380, 267, 272, 352, 355, 228, 230, 356, 317, 256, 257, 317,
    378, 360, 328, 288, 506, 343, 459, 482, 506, 342, 460, 519, 372, 341, 346, 373,
    323, 328, 274, 169, 569, 526, 503, 501, 558, 497, 496, 557, 319, 319, 322, 316,
    315, 365, 320, 240, 565, 484, 326, 384, 541, 447, 252, 372, 412, 339, 329, 386,
    277, 278, 261, 123, 385, 474, 481, 365, 387, 485, 485, 439, 289, 324, 324, 300,
    255, 247, 202, 142, 535, 423, 433, 450, 518, 379, 421, 477, 261, 239, 229, 253,
    270, 281, 235, 176, 536, 430, 418, 482, 523, 393, 373, 508, 301, 266, 260, 296,
    361, 423, 320, 252, 362, 373, 171, 271, 364, 359, 130, 233, 363, 311, 277, 408,
    435, 231, 107, 252, 369, 87, 341, 354, 369, 90, 357, 354, 436, 268, 289, 252,
    351, 358, 327, 268, 344, 299, 298, 353, 315, 265, 282, 344, 335, 293, 296, 343,
    297, 322, 286, 192, 334, 233, 238, 332, 303, 177, 180, 336, 332, 262, 258, 343,
    566, 433, 434, 566, 177, 326, 360, 534, 0, 309, 360, 534, 0, 284, 330, 489,
    713, 654, 665, 618, 777, 396, 503, 498, 777, 357, 498, 498, 713, 327, 456, 456,
    531, 611, 473, 327, 462, 474, 125, 474, 462, 474, 93, 462, 423, 434, 85, 423,
    476, 585, 535, 464, 415, 282, 417, 690, 411, 231, 414, 690, 377, 211, 380, 632,
    488, 467, 446, 445, 414, 244, 241, 410, 399, 228, 225, 411, 366, 208, 206, 377,
    444, 511, 399, 472, 382, 410, 402, 360, 354, 399, 399, 354, 318, 357, 357, 318,
    666, 602, 578, 445, 585, 382, 392, 496, 579, 366, 366, 579, 531, 336, 336, 531,
    577, 608, 572, 530, 522, 355, 451, 513, 513, 336, 450, 513, 470, 309, 412, 470,
    627, 564, 516, 498, 633, 438, 378, 455, 633, 438, 375, 447, 581, 402, 344, 410,
    569, 525, 495, 426, 471, 196, 305, 452, 444, 150, 264, 447, 408, 138, 242, 410,
    481, 487, 414, 453, 383, 300, 265, 536, 333, 285, 261, 540, 305, 261, 239, 495,
    517, 538, 479, 481, 568, 304, 283, 565, 567, 264, 264, 567, 520, 242, 242, 520,
    535, 553, 509, 475, 506, 274, 265, 430, 498, 237, 213, 378, 456, 217, 195, 346,
    513, 543, 497, 467, 491, 299, 310, 482, 480, 282, 291, 474, 440, 258, 267, 434,
    696, 585, 598, 494, 738, 403, 438, 741, 738, 402, 402, 738, 676, 369, 369, 676,
    531, 616, 572, 400, 462, 474, 393, 684, 462, 474, 393, 684, 423, 434, 360, 627,
    634, 657, 613, 402, 653, 329, 541, 614, 636, 249, 417, 636, 528, 206, 344, 528,
    641, 679, 590, 546, 644, 536, 532, 642, 639, 522, 519, 639, 586, 478, 476, 586,
    653, 669, 608, 592, 580, 488, 550, 736, 558, 411, 474, 738, 511, 377, 431, 677,
    604, 624, 560, 453, 658, 608, 354, 646, 654, 600, 285, 654, 586, 537, 257, 586,
    626, 637, 616, 590, 701, 484, 507, 602, 699, 471, 447, 585, 632, 426, 407, 530,
    586, 645, 601, 550, 630, 444, 468, 625, 621, 414, 444, 621, 568, 379, 407, 569,
    542, 655, 600, 525, 578, 512, 377, 616, 567, 489, 318, 618, 520, 448, 291, 567,
    399, 473, 319, 308, 364, 136, 75, 356, 354, 0, 0, 354, 272, 0, 0, 272,
    378, 332, 239, 308, 253, 104, 207, 193, 234, 60, 180, 180, 174, 45, 134, 134,
    387, 405, 332, 363, 395, 244, 255, 371, 357, 210, 213, 357, 260, 154, 158, 262,
    369, 414, 324, 440, 439, 268, 436, 443, 408, 180, 297, 381, 286, 127, 207, 267,
    399, 479, 375, 373, 554, 388, 371, 575, 386, 258, 232, 595, 265, 180, 161, 417,
    411, 434, 318, 388, 570, 372, 395, 518, 499, 231, 265, 486, 337, 157, 179, 326,
    422, 458, 355, 395, 597, 416, 431, 561, 530, 322, 330, 528, 357, 215, 224, 353,
    56, 154, 70, 154, 287, 680, 348, 674, 455, 125, 461, 64, 98, 14, 98, 0,
    465, 510, 409, 394, 363, 378, 169, 370, 357, 354, 72, 357, 298, 296, 60, 298,
    380, 457, 387, 391, 312, 322, 208, 611, 297, 297, 114, 624, 247, 247, 95, 518,
    516, 489, 421, 466, 468, 192, 343, 327, 402, 144, 318, 315, 348, 125, 279, 276,
    436, 503, 316, 496, 235, 253, 251, 225, 180, 240, 240, 180, 165, 220, 220, 165,
    428, 430, 374, 404, 337, 220, 208, 324, 309, 208, 177, 315, 281, 192, 165, 282,
    468, 438, 370, 436, 408, 237, 255, 384, 387, 228, 234, 381, 336, 200, 203, 336,
    604, 682, 626, 567, 434, 301, 282, 426, 411, 237, 237, 411, 377, 217, 217, 378,
    504, 550, 459, 457, 405, 451, 498, 691, 354, 435, 495, 690, 299, 369, 421, 582,
    426, 463, 374, 313, 342, 548, 269, 349, 313, 544, 265, 525, 287, 422, 235, 493,
    574, 508, 397, 481, 633, 320, 500, 427, 615, 291, 474, 414, 496, 236, 382, 334,
    441, 556, 382, 444, 448, 471, 316, 514, 354, 405, 249, 546, 290, 332, 203, 448,
    532, 549, 404, 509, 560, 401, 418, 498, 513, 360, 354, 462, 427, 302, 297, 383,
    515, 512, 428, 404, 580, 483, 401, 605, 522, 426, 244, 627, 404, 329, 187, 485,
    513, 521, 417, 433, 622, 414, 437, 556, 597, 360, 345, 531, 466, 281, 270, 414,
    553, 536, 449, 404, 431, 310, 282, 446, 417, 243, 243, 417, 373, 216, 216, 373,
    489, 529, 422, 479, 574, 377, 392, 547, 534, 318, 318, 513, 428, 256, 256, 412,
    418, 429, 438, 285, 363, 259, 273, 448, 340, 229, 229, 485, 395, 308, 303, 380,
    361, 328, 319, 197, 417, 237, 131, 305, 418, 224, 79, 295, 371, 295, 150, 339,
    355, 380, 337, 244, 257, 304, 180, 366, 247, 297, 175, 371, 290, 277, 200, 341,
    342, 329, 300, 256, 374, 227, 180, 375, 372, 210, 171, 372, 312, 225, 232, 322,
    269, 310, 263, 225, 343, 244, 237, 356, 331, 215, 211, 353, 282, 215, 208, 289,
    393, 431, 430, 276, 502, 558, 499, 423, 501, 534, 439, 397, 381, 294, 328, 372,
    359, 352, 290, 293, 520, 404, 452, 650, 514, 369, 427, 708, 366, 265, 301, 371,
    326, 309, 219, 220, 617, 520, 415, 545, 615, 513, 425, 564, 312, 268, 289, 343,
    410, 351, 286, 240, 672, 437, 278, 489, 670, 433, 258, 492, 389, 334, 267, 369,
    354, 329, 242, 251, 492, 406, 280, 509, 480, 400, 279, 519, 345, 287, 265, 371,
    340, 350, 286, 267, 484, 429, 434, 480, 474, 389, 417, 474, 342, 270, 308, 342,
    309, 315, 267, 244, 522, 379, 370, 482, 515, 344, 340, 477, 330, 259, 262, 321,
    322, 339, 290, 261, 546, 431, 405, 547, 537, 395, 368, 548, 343, 282, 271, 346,
    497, 424, 396, 283, 351, 334, 285, 0, 6, 286, 285, 0, 0, 261, 261, 0,
    528, 642, 536, 464, 444, 648, 429, 690, 444, 648, 429, 690, 407, 594, 394, 632,
    433, 372, 388, 299, 552, 149, 265, 273, 552, 111, 249, 273, 506, 102, 229, 251,
    482, 477, 428, 462, 468, 277, 289, 453, 447, 264, 270, 453, 410, 243, 248, 415,
    555, 511, 451, 482, 521, 332, 299, 496, 495, 318, 276, 501, 451, 290, 251, 456,
    495, 510, 430, 539, 502, 397, 395, 570, 441, 369, 363, 570, 405, 338, 334, 522,
    578, 637, 561, 565, 584, 385, 391, 581, 579, 294, 296, 579, 531, 270, 268, 531,
    590, 589, 509, 537, 607, 407, 380, 567, 588, 369, 336, 546, 525, 333, 302, 487,
    591, 595, 520, 558, 649, 428, 448, 636, 636, 411, 426, 639, 575, 372, 384, 579,
    546, 404, 508, 288, 555, 111, 96, 535, 534, 51, 51, 534, 502, 98, 98, 502,
    542, 434, 536, 269, 564, 158, 318, 618, 464, 23, 321, 684, 423, 19, 295, 627,
    486, 518, 530, 481, 509, 181, 50, 150, 504, 156, 0, 0, 462, 144, 0, 0,
    609, 467, 505, 350, 666, 230, 219, 636, 660, 189, 192, 663, 605, 173, 176, 608,
    499, 472, 550, 379, 514, 137, 69, 391, 366, 0, 0, 369, 335, 0, 0, 337,
    558, 447, 413, 369, 640, 247, 33, 427, 639, 228, 12, 408, 586, 209, 11, 374,
    447, 321, 382, 202, 402, 27, 223, 531, 390, 15, 225, 606, 357, 14, 207, 556,
    477, 435, 552, 297, 507, 95, 157, 556, 435, 30, 132, 579, 399, 27, 121, 531,
    475, 374, 429, 328, 485, 105, 72, 454, 429, 28, 30, 436, 393, 25, 28, 399,
    492, 388, 447, 367, 555, 100, 71, 530, 537, 63, 57, 525, 492, 58, 53, 482,
    708, 584, 619, 519, 774, 363, 322, 767, 774, 327, 306, 771, 708, 299, 280, 705,
    711, 651, 671, 393, 745, 254, 565, 717, 738, 168, 490, 768, 676, 155, 448, 704,
    713, 418, 449, 547, 777, 423, 162, 725, 777, 423, 72, 708, 713, 388, 66, 649,
    642, 590, 691, 428, 698, 277, 398, 685, 669, 128, 369, 720, 612, 116, 337, 661,
    710, 673, 715, 454, 776, 428, 437, 755, 765, 318, 396, 777, 701, 287, 363, 713,
    622, 548, 683, 518, 705, 477, 247, 668, 705, 426, 117, 651, 643, 388, 107, 594,
    640, 551, 678, 458, 760, 370, 325, 729, 754, 258, 240, 750, 685, 233, 218, 681,
    545, 568, 627, 254, 531, 151, 546, 587, 513, 60, 549, 615, 474, 86, 504, 564,
    480, 419, 484, 339, 532, 138, 101, 512, 516, 75, 75, 513, 472, 69, 69, 470,
    618, 659, 624, 614, 672, 460, 162, 551, 650, 362, 39, 507, 593, 325, 36, 464,
    627, 672, 669, 442, 684, 547, 535, 628, 684, 507, 507, 682, 627, 464, 465, 627,
    294, 372, 550, 116, 684, 421, 417, 595, 684, 321, 321, 684, 627, 295, 295, 627,
    613, 525, 647, 402, 693, 385, 369, 682, 693, 318, 318, 693, 636, 292, 292, 635,
    593, 578, 691, 431, 699, 398, 356, 684, 696, 269, 264, 696, 638, 245, 242, 638,
    505, 454, 429, 124, 371, 308, 187, 336, 357, 175, 175, 356, 509, 376, 366, 508,
    561, 430, 466, 150, 547, 70, 291, 264, 486, 6, 291, 264, 589, 205, 533, 508,
    533, 650, 493, 415, 375, 567, 160, 538, 375, 567, 156, 537, 533, 550, 348, 604,
    518, 492, 526, 290, 450, 450, 448, 437, 450, 450, 450, 450, 519, 538, 493, 518,
    368, 328, 533, 202, 255, 40, 300, 222, 234, 12, 300, 222, 435, 164, 286, 426,
    381, 424, 435, 159, 141, 281, 245, 358, 141, 237, 225, 435, 320, 371, 367, 502,
    471, 227, 341, 60, 346, 67, 297, 108, 342, 60, 297, 108, 484, 256, 438, 362,
    447, 284, 400, 222, 365, 89, 300, 425, 354, 69, 303, 453, 442, 200, 376, 499,
    495, 364, 434, 115, 486, 178, 396, 222, 483, 153, 384, 219, 496, 280, 430, 380,
    415, 437, 297, 263, 303, 303, 56, 417, 303, 297, 51, 417, 424, 334, 207, 478,
    395, 319, 422, 231, 381, 189, 199, 370, 378, 180, 195, 375, 419, 247, 255, 421,
    385, 357, 401, 165, 278, 222, 188, 302, 273, 192, 177, 309, 396, 302, 292, 418,
    439, 430, 469, 187, 350, 240, 206, 325, 345, 216, 180, 324, 449, 320, 312, 439,
    519, 622, 546, 373, 435, 518, 402, 706, 435, 477, 393, 777, 519, 523, 386, 639,
    507, 599, 588, 247, 428, 637, 637, 417, 428, 635, 635, 427, 507, 532, 532, 507,
    691, 439, 646, 331, 745, 247, 247, 331, 738, 162, 162, 324, 696, 364, 364, 515,
    386, 478, 484, 256, 210, 525, 411, 505, 210, 525, 405, 510, 363, 514, 405, 502,
    492, 405, 442, 251, 582, 375, 341, 569, 582, 327, 327, 582, 492, 378, 366, 492,
    530, 466, 614, 342, 544, 330, 554, 534, 543, 300, 546, 546, 529, 352, 504, 522,
    420, 380, 465, 166, 483, 354, 517, 423, 483, 327, 513, 441, 430, 347, 436, 413,
    453, 440, 464, 313, 459, 419, 274, 601, 459, 411, 237, 615, 454, 404, 291, 546,
    431, 438, 503, 192, 422, 456, 403, 429, 417, 414, 357, 441, 452, 430, 401, 458,
    455, 464, 521, 229, 504, 465, 439, 482, 502, 435, 415, 502, 483, 446, 428, 482,
    460, 420, 487, 153, 487, 432, 465, 400, 484, 392, 455, 419, 481, 453, 481, 460,
    519, 340, 628, 121, 545, 91, 486, 132, 534, 51, 486, 132, 548, 259, 476, 430,
    489, 226, 343, 44, 534, 51, 163, 44, 534, 51, 0, 0, 489, 47, 315, 387,
    345, 465, 414, 36, 666, 263, 609, 263, 663, 210, 606, 285, 621, 364, 562, 431,
    359, 528, 505, 235, 72, 383, 107, 360, 72, 354, 72, 354, 211, 500, 241, 500,
    331, 429, 480, 81, 332, 243, 464, 335, 294, 108, 447, 351, 416, 247, 528, 450,
    514, 543, 541, 245, 294, 298, 271, 343, 294, 294, 270, 351, 501, 500, 390, 541,
    554, 466, 483, 396, 599, 245, 71, 478, 597, 231, 42, 462, 547, 211, 38, 423,
    590, 681, 658, 446, 654, 575, 296, 640, 654, 558, 249, 639, 601, 512, 228, 587,
    593, 535, 647, 326, 652, 264, 488, 607, 651, 225, 483, 669, 596, 206, 444, 613,
    545, 556, 662, 301, 592, 244, 419, 561, 579, 156, 399, 620, 530, 145, 367, 569,
    551, 570, 615, 439, 603, 426, 236, 573, 603, 390, 168, 564, 564, 372, 167, 529,
    540, 601, 653, 404, 624, 401, 374, 614, 624, 345, 324, 621, 573, 316, 297, 570,
    469, 213, 346, 307, 276, 72, 73, 578, 270, 69, 69, 582, 248, 63, 63, 533,
    571, 394, 434, 372, 603, 123, 115, 594, 597, 96, 105, 600, 548, 88, 96, 550,
    445, 357, 430, 328, 487, 95, 66, 453, 474, 69, 48, 441, 435, 64, 44, 405,
    472, 403, 563, 400, 430, 266, 231, 690, 426, 222, 222, 693, 390, 203, 204, 636,
    573, 522, 614, 390, 621, 280, 214, 627, 600, 144, 135, 621, 549, 130, 124, 569,
    615, 524, 673, 359, 656, 217, 248, 619, 633, 96, 120, 642, 581, 88, 110, 589,
    595, 437, 593, 482, 683, 332, 176, 652, 673, 237, 132, 642, 618, 215, 121, 590,
    536, 477, 567, 439, 621, 286, 241, 640, 618, 240, 216, 645, 567, 221, 198, 591,
    598, 505, 650, 452, 679, 317, 277, 673, 669, 213, 204, 675, 614, 195, 187, 618,
    168, 389, 400, 187, 79, 43, 225, 417, 0, 0, 225, 417, 0, 0, 207, 381,
    447, 364, 535, 244, 478, 135, 350, 529, 451, 55, 339, 567, 412, 50, 310, 519,
    459, 536, 404, 363, 498, 276, 270, 498, 498, 270, 270, 498, 457, 248, 248, 457,
    329, 331, 427, 310, 376, 107, 64, 350, 339, 45, 45, 339, 311, 41, 41, 311,
    450, 421, 474, 378, 499, 244, 63, 355, 492, 198, 27, 321, 451, 182, 25, 293,
    379, 350, 435, 289, 434, 110, 146, 456, 385, 55, 144, 462, 352, 50, 132, 423,
    400, 386, 465, 249, 420, 134, 124, 405, 414, 108, 108, 420, 380, 99, 99, 385,
    413, 402, 471, 313, 489, 163, 132, 472, 483, 141, 123, 480, 443, 129, 112, 440,
    514, 650, 570, 440, 561, 567, 136, 494, 561, 567, 78, 486, 514, 519, 72, 444,
    524, 514, 652, 321, 588, 333, 297, 567, 579, 216, 222, 576, 531, 198, 204, 529,
    463, 494, 622, 370, 545, 356, 267, 577, 543, 294, 175, 558, 498, 269, 160, 512,
    616, 394, 422, 211, 663, 195, 198, 255, 663, 195, 198, 255, 616, 299, 357, 416,
    577, 316, 535, 241, 534, 72, 423, 423, 534, 72, 423, 423, 590, 241, 536, 536,
    480, 213, 345, 176, 450, 96, 98, 190, 450, 96, 84, 186, 476, 199, 191, 296,
    446, 399, 480, 303, 306, 171, 173, 437, 306, 171, 171, 444, 448, 315, 306, 535,
    515, 393, 503, 329, 518, 215, 187, 499, 516, 198, 180, 510, 515, 245, 231, 510,
    455, 353, 492, 195, 393, 160, 154, 381, 384, 117, 117, 384, 478, 244, 244, 477,
    408, 372, 447, 295, 423, 216, 214, 422, 423, 216, 213, 426, 429, 244, 245, 431,
    547, 753, 611, 713, 285, 777, 357, 777, 285, 777, 357, 777, 547, 713, 327, 713,
    713, 516, 555, 388, 777, 423, 423, 423, 777, 423, 423, 423, 713, 408, 487, 536,
    668, 318, 584, 306, 762, 252, 585, 468, 762, 249, 585, 468, 671, 283, 510, 531,
    570, 476, 551, 363, 594, 426, 430, 590, 594, 423, 423, 594, 570, 443, 440, 572,
    496, 452, 567, 318, 537, 361, 380, 523, 537, 351, 363, 525, 519, 377, 382, 516,
    256, 476, 612, 277, 526, 60, 180, 546, 525, 54, 181, 540, 269, 467, 612, 266,
    398, 489, 459, 138, 479, 58, 287, 535, 479, 58, 286, 538, 397, 490, 447, 136,
    268, 399, 374, 107, 448, 20, 115, 303, 448, 20, 115, 303, 267, 400, 374, 107,
    190, 364, 352, 305, 469, 76, 28, 449, 462, 76, 29, 452, 191, 365, 345, 295,
    313, 357, 453, 215, 463, 32, 165, 526, 461, 32, 165, 520, 305, 359, 454, 214,
    263, 567, 560, 337, 548, 138, 90, 551, 551, 138, 90, 551, 265, 565, 560, 335,
    337, 532, 543, 227, 519, 73, 137, 527, 520, 72, 140, 531, 340, 529, 545, 245,
    259, 437, 428, 255, 472, 70, 73, 475, 470, 66, 67, 472, 270, 431, 427, 260,
    277, 469, 463, 285, 544, 91, 81, 542, 544, 90, 81, 541, 278, 465, 464, 280,
    413, 599, 618, 395, 748, 314, 335, 729, 748, 320, 344, 727, 414, 602, 620, 390,
    116, 533, 621, 399, 610, 600, 343, 742, 610, 600, 343, 742, 116, 533, 621, 399,
    475, 523, 583, 222, 706, 157, 400, 670, 706, 158, 402, 648, 486, 531, 586, 217,
    178, 538, 533, 185, 506, 436, 381, 601, 505, 436, 381, 599, 178, 538, 533, 185,
    328, 600, 600, 339, 722, 277, 241, 723, 722, 278, 252, 727, 328, 598, 606, 341,
    276, 535, 535, 292, 685, 347, 310, 716, 685, 348, 310, 716, 275, 538, 535, 290,
    332, 657, 661, 319, 700, 319, 327, 692, 699, 312, 327, 693, 333, 659, 660, 330,
    481, 559, 559, 481, 504, 186, 62, 167, 504, 186, 62, 167, 481, 559, 559, 481,
    178, 421, 423, 183, 124, 53, 98, 208, 124, 53, 98, 208, 178, 421, 423, 183,
    244, 466, 395, 100, 524, 120, 175, 413, 538, 69, 96, 443, 287, 381, 456, 242,
    251, 483, 486, 215, 530, 110, 121, 483, 530, 110, 120, 479, 247, 481, 482, 209,
    127, 583, 600, 419, 609, 415, 215, 669, 609, 415, 215, 669, 127, 584, 600, 419,
    336, 576, 588, 158, 646, 336, 412, 595, 623, 254, 406, 630, 396, 566, 709, 294,
    198, 663, 676, 327, 472, 565, 279, 707, 581, 565, 279, 743, 205, 663, 711, 525,
    135, 519, 518, 134, 529, 469, 469, 656, 665, 411, 321, 759, 312, 723, 669, 362,
    409, 464, 474, 411, 532, 94, 106, 536, 532, 94, 102, 531, 409, 464, 473, 400,
    281, 351, 351, 295, 555, 72, 62, 541, 554, 72, 64, 537, 280, 350, 352, 292,
    271, 397, 413, 221, 717, 240, 333, 662, 716, 240, 334, 662, 270, 397, 417, 221,
    334, 470, 493, 315, 727, 289, 311, 722, 725, 289, 313, 720, 332, 473, 494, 312,
    383, 523, 523, 383, 504, 186, 186, 504, 504, 186, 186, 504, 481, 559, 559, 481,
    214, 534, 534, 214, 605, 296, 296, 605, 604, 296, 296, 604, 246, 565, 565, 246,
    590, 60, 66, 649, 60, 6, 66, 649, 60, 6, 12, 120, 590, 60, 60, 590,
    261, 547, 208, 330, 569, 285, 0, 498, 325, 285, 95, 589, 261, 589, 589, 423,
    540, 235, 301, 254, 534, 51, 51, 534, 534, 51, 46, 474, 254, 298, 296, 195,
    346, 260, 362, 357, 442, 21, 82, 479, 436, 21, 80, 455, 322, 364, 430, 270,
    220, 392, 359, 144, 446, 99, 282, 530, 426, 45, 260, 592, 373, 391, 406, 258,
    217, 332, 331, 223, 493, 77, 75, 478, 498, 76, 70, 482, 231, 325, 325, 228,
    289, 660, 660, 288, 613, 228, 425, 655, 613, 228, 425, 655, 289, 660, 660, 288,
    299, 681, 672, 339, 568, 367, 213, 585, 568, 367, 213, 585, 299, 681, 654, 319,
    362, 608, 617, 252, 665, 189, 309, 611, 661, 184, 310, 605, 355, 608, 609, 243,
    308, 652, 649, 258, 643, 265, 306, 631, 647, 259, 284, 633, 342, 663, 656, 286,
    171, 553, 541, 361, 497, 245, 209, 663, 497, 245, 209, 662, 171, 555, 509, 313,
    305, 547, 541, 319, 652, 154, 147, 669, 652, 154, 150, 666, 303, 550, 548, 317,
    332, 596, 588, 353, 671, 229, 211, 672, 671, 229, 216, 671, 332, 595, 593, 338,
    62, 485, 409, 254, 235, 274, 69, 501, 235, 274, 69, 501, 62, 484, 409, 254,
    112, 413, 471, 379, 428, 297, 58, 453, 489, 303, 58, 453, 123, 415, 471, 379,
    263, 370, 401, 83, 379, 77, 124, 381, 379, 77, 124, 381, 263, 370, 401, 83,
    234, 443, 418, 237, 481, 103, 96, 481, 478, 101, 98, 476, 228, 441, 419, 223,
    94, 384, 465, 260, 354, 307, 279, 610, 354, 306, 279, 609, 93, 384, 464, 260,
    276, 586, 590, 300, 625, 289, 229, 635, 625, 289, 230, 632, 276, 588, 587, 288,
    246, 567, 572, 256, 558, 218, 224, 569, 558, 218, 226, 560, 246, 568, 571, 240,
    261, 777, 777, 261, 611, 471, 471, 611, 611, 471, 471, 611, 261, 777, 777, 261,
    243, 625, 626, 241, 517, 551, 551, 558, 517, 551, 551, 558, 241, 625, 626, 241,
    357, 479, 548, 260, 692, 316, 406, 613, 692, 317, 407, 613, 356, 495, 550, 256,
    332, 523, 521, 347, 666, 361, 341, 667, 662, 361, 342, 667, 331, 526, 522, 347,
    221, 398, 431, 284, 635, 201, 211, 617, 634, 201, 211, 617, 221, 398, 431, 284,
    432, 526, 514, 277, 437, 172, 160, 428, 467, 534, 511, 278, 400, 176, 66, 8,
    337, 249, 265, 159, 356, 89, 89, 314, 373, 268, 279, 134, 309, 87, 34, 2,
    391, 374, 427, 201, 399, 115, 183, 387, 415, 381, 417, 146, 335, 72, 27, 2,
    435, 361, 392, 199, 464, 137, 135, 410, 482, 382, 383, 199, 415, 141, 53, 4,
    565, 514, 483, 380, 615, 399, 290, 598, 615, 548, 477, 351, 565, 384, 53, 12,
    560, 507, 595, 263, 600, 260, 450, 529, 610, 538, 556, 215, 542, 190, 35, 2,
    529, 555, 616, 303, 597, 345, 361, 559, 598, 592, 605, 289, 545, 301, 57, 8,
    425, 446, 335, 271, 468, 307, 85, 362, 470, 513, 347, 215, 429, 306, 42, 7,
    365, 347, 355, 233, 394, 150, 130, 377, 410, 368, 349, 218, 356, 155, 55, 4,
    441, 554, 614, 313, 486, 425, 416, 479, 486, 631, 572, 228, 437, 307, 27, 3,
    307, 545, 343, 348, 183, 431, 61, 447, 183, 554, 352, 313, 305, 457, 68, 10,
    429, 621, 457, 280, 261, 263, 200, 598, 279, 637, 457, 280, 420, 404, 77, 24,
    180, 286, 348, 215, 1, 44, 55, 351, 3, 201, 371, 161, 181, 206, 32, 6,
    362, 387, 317, 316, 343, 288, 131, 483, 346, 448, 330, 218, 362, 354, 27, 2,
    202, 302, 264, 240, 135, 216, 78, 397, 140, 364, 279, 181, 206, 264, 35, 5,
    201, 455, 304, 311, 93, 336, 62, 434, 95, 470, 314, 270, 207, 414, 63, 9,
    316, 453, 352, 319, 240, 322, 83, 478, 240, 481, 358, 288, 296, 377, 56, 6,
    242, 382, 268, 275, 181, 275, 66, 445, 182, 409, 282, 251, 246, 338, 52, 6,
    401, 633, 426, 482, 306, 621, 247, 656, 306, 686, 425, 434, 401, 647, 133, 19,
    377, 598, 517, 348, 291, 481, 313, 567, 291, 647, 465, 211, 379, 539, 48, 5,
    423, 521, 394, 412, 405, 476, 227, 620, 405, 573, 382, 314, 428, 510, 61, 6,
    412, 560, 468, 419, 369, 508, 272, 661, 369, 624, 458, 375, 421, 542, 73, 10,
    157, 448, 415, 145, 249, 479, 165, 319, 249, 584, 291, 138, 324, 541, 61, 2,
    379, 491, 525, 191, 399, 249, 394, 376, 406, 494, 492, 146, 350, 192, 40, 2,
    378, 391, 411, 196, 410, 162, 178, 371, 428, 414, 403, 173, 371, 161, 42, 2,
    454, 575, 570, 331, 516, 448, 345, 508, 516, 629, 552, 291, 474, 382, 46, 7,
    435, 523, 583, 248, 494, 345, 364, 469, 494, 560, 560, 223, 450, 302, 53, 6,
    487, 427, 450, 157, 528, 270, 315, 406, 527, 460, 410, 99, 483, 267, 22, 0,
    450, 418, 477, 290, 481, 216, 256, 477, 489, 440, 459, 228, 433, 179, 35, 3,
    497, 508, 563, 280, 545, 307, 330, 503, 548, 535, 537, 229, 495, 248, 36, 3,
    443, 470, 497, 294, 492, 288, 286, 492, 493, 508, 488, 260, 452, 265, 46, 6,
    168, 389, 400, 187, 79, 43, 225, 417, 79, 43, 225, 417, 370, 499, 400, 186,
    247, 430, 361, 184, 273, 303, 215, 235, 273, 463, 351, 185, 250, 322, 65, 8,
    293, 305, 383, 148, 294, 96, 252, 315, 320, 315, 350, 117, 258, 100, 33, 1,
    251, 330, 356, 172, 252, 173, 173, 300, 261, 350, 346, 143, 240, 181, 38, 2,
    315, 413, 407, 183, 336, 215, 209, 310, 345, 435, 386, 148, 302, 190, 35, 2,
    356, 503, 546, 223, 390, 346, 329, 381, 390, 539, 520, 186, 357, 305, 40, 3,
    133, 540, 363, 287, 48, 457, 133, 281, 48, 559, 373, 208, 178, 553, 99, 0,
    269, 537, 488, 264, 138, 330, 326, 443, 140, 510, 423, 148, 269, 442, 26, 0,
    243, 362, 324, 260, 219, 287, 130, 418, 222, 400, 281, 169, 257, 346, 26, 1,
    263, 708, 540, 343, 126, 727, 465, 525, 126, 753, 469, 187, 263, 684, 66, 0,
    345, 622, 398, 421, 300, 636, 204, 557, 300, 694, 388, 244, 345, 624, 69, 1,
    254, 574, 353, 355, 204, 546, 200, 501, 204, 627, 364, 227, 275, 565, 53, 2,
    343, 517, 429, 364, 327, 486, 280, 556, 327, 600, 397, 216, 356, 505, 34, 1,
    388, 504, 480, 325, 405, 428, 286, 468, 405, 587, 448, 218, 392, 445, 32, 3,
    314, 511, 399, 357, 255, 437, 246, 569, 255, 548, 384, 292, 320, 499, 65, 7,
    243, 345, 494, 426, 420, 96, 250, 444, 227, 350, 492, 458, 5, 54, 125, 387,
    254, 409, 442, 497, 498, 66, 49, 357, 498, 66, 49, 358, 254, 409, 442, 497,
    185, 304, 277, 315, 316, 96, 87, 328, 162, 316, 294, 353, 3, 42, 91, 295,
    226, 449, 437, 437, 418, 166, 172, 456, 181, 443, 457, 472, 2, 33, 148, 407,
    186, 384, 326, 353, 364, 168, 100, 363, 163, 379, 332, 387, 2, 38, 85, 311,
    229, 368, 350, 429, 418, 131, 136, 458, 216, 375, 365, 478, 4, 53, 140, 413,
    370, 535, 578, 556, 556, 285, 417, 606, 343, 532, 617, 606, 13, 64, 407, 555,
    295, 661, 628, 634, 625, 608, 279, 670, 295, 661, 644, 689, 24, 72, 236, 612,
    334, 577, 508, 541, 584, 339, 320, 611, 297, 563, 536, 612, 6, 46, 259, 555,
    299, 465, 416, 299, 321, 267, 267, 321, 302, 455, 435, 326, 35, 92, 281, 295,
    185, 448, 559, 481, 167, 62, 62, 167, 167, 62, 62, 167, 185, 448, 559, 481,
    201, 418, 409, 357, 370, 177, 165, 387, 203, 402, 424, 406, 4, 63, 167, 347,
    377, 509, 640, 455, 445, 160, 516, 489, 402, 515, 670, 494, 32, 70, 371, 434,
    299, 471, 523, 410, 411, 204, 434, 465, 219, 442, 582, 465, 3, 27, 399, 410,
    291, 599, 542, 486, 529, 348, 350, 552, 289, 587, 583, 554, 7, 55, 294, 503,
    274, 384, 455, 271, 406, 54, 432, 177, 306, 343, 523, 177, 14, 98, 525, 304,
    180, 467, 486, 206, 417, 324, 303, 156, 127, 423, 523, 159, 4, 26, 341, 268,
    182, 228, 349, 310, 335, 18, 272, 223, 155, 238, 337, 229, 2, 56, 319, 298,
    323, 282, 439, 194, 428, 55, 301, 51, 308, 287, 425, 51, 10, 67, 393, 194,
    344, 256, 526, 228, 432, 58, 476, 198, 236, 303, 577, 198, 4, 27, 492, 282,
    198, 233, 290, 194, 415, 84, 142, 132, 192, 252, 310, 147, 5, 27, 206, 183,
    312, 309, 393, 257, 385, 55, 257, 157, 267, 329, 389, 158, 7, 53, 337, 257,
    319, 296, 443, 280, 478, 74, 323, 226, 299, 300, 462, 227, 10, 62, 386, 288,
    276, 266, 379, 246, 462, 73, 268, 190, 245, 264, 404, 191, 5, 50, 323, 250,
    417, 595, 712, 536, 717, 435, 481, 423, 417, 595, 746, 423, 36, 101, 572, 536,
    486, 453, 664, 391, 634, 297, 656, 354, 431, 456, 721, 354, 18, 119, 654, 403,
    406, 422, 629, 505, 563, 269, 601, 543, 299, 411, 691, 543, 6, 52, 584, 505,
    424, 417, 622, 280, 596, 235, 602, 240, 303, 401, 678, 240, 5, 74, 610, 328,
    408, 385, 545, 369, 645, 230, 467, 326, 341, 376, 595, 327, 7, 63, 491, 378,
    422, 451, 563, 410, 654, 257, 518, 375, 404, 447, 630, 375, 13, 83, 552, 424,
    263, 339, 588, 214, 450, 97, 481, 66, 381, 377, 597, 66, 32, 66, 478, 96,
    182, 359, 225, 219, 42, 34, 273, 315, 241, 275, 283, 315, 39, 76, 256, 288,
    260, 308, 432, 182, 425, 75, 336, 126, 223, 311, 469, 126, 4, 52, 418, 223,
    109, 529, 547, 420, 311, 436, 334, 447, 102, 512, 553, 453, 5, 58, 277, 396,
    211, 565, 501, 464, 433, 389, 295, 500, 165, 528, 526, 503, 2, 28, 219, 452,
    294, 570, 547, 446, 485, 333, 379, 498, 259, 549, 588, 499, 6, 41, 317, 457,
    267, 334, 426, 425, 358, 82, 274, 471, 258, 345, 470, 473, 9, 49, 275, 429,
    231, 357, 342, 370, 381, 131, 146, 393, 216, 357, 366, 410, 5, 48, 144, 354,
    295, 482, 474, 427, 471, 293, 293, 466, 270, 479, 496, 466, 7, 46, 245, 422,
    283, 528, 462, 464, 501, 306, 272, 520, 265, 525, 496, 522, 6, 46, 239, 473,
    83, 484, 386, 328, 257, 447, 190, 345, 74, 449, 403, 357, 3, 54, 220, 319,
    175, 373, 352, 146, 171, 128, 21, 28, 171, 128, 21, 28, 175, 373, 352, 146,
    208, 477, 481, 297, 312, 236, 223, 309, 160, 450, 502, 323, 2, 25, 171, 275,
    177, 359, 363, 275, 284, 185, 191, 287, 152, 360, 393, 297, 2, 39, 167, 255,
    225, 535, 504, 352, 381, 350, 334, 387, 199, 518, 531, 389, 3, 43, 278, 352,
    161, 314, 504, 44, 115, 69, 456, 48, 254, 388, 556, 48, 0, 8, 463, 176,
    276, 279, 337, 324, 438, 150, 265, 339, 192, 343, 433, 343, 1, 13, 291, 337,
    234, 288, 383, 226, 410, 124, 325, 243, 196, 315, 439, 242, 2, 28, 357, 263,
    245, 261, 330, 163, 385, 85, 246, 177, 192, 315, 388, 178, 1, 18, 301, 217,
    290, 438, 584, 320, 502, 294, 562, 345, 229, 419, 646, 345, 2, 35, 560, 362,
    336, 396, 485, 335, 556, 229, 398, 357, 238, 375, 534, 357, 1, 33, 446, 380,
    339, 397, 486, 268, 539, 225, 468, 273, 282, 395, 555, 273, 5, 43, 497, 313,
    507, 555, 473, 317, 557, 365, 20, 19, 546, 200, 0, 0, 501, 210, 2, 0,
    318, 552, 373, 213, 324, 464, 2, 5, 324, 450, 0, 0, 317, 447, 32, 0,
    452, 598, 358, 234, 495, 583, 17, 3, 495, 570, 3, 0, 454, 546, 30, 0,
    360, 526, 415, 217, 411, 404, 8, 0, 411, 321, 0, 0, 375, 295, 0, 0,
    534, 737, 453, 319, 582, 761, 107, 7, 582, 753, 63, 0, 534, 691, 58, 0,
    538, 659, 567, 418, 591, 654, 91, 27, 591, 560, 7, 0, 542, 511, 6, 0,
    509, 678, 599, 487, 582, 755, 188, 87, 582, 685, 42, 0, 534, 640, 58, 0,
    365, 561, 493, 361, 459, 791, 200, 58, 459, 777, 72, 0, 420, 713, 66, 0,
    426, 634, 598, 421, 513, 734, 192, 63, 513, 629, 24, 0, 470, 576, 21, 0,
    431, 760, 597, 387, 132, 590, 104, 0, 132, 486, 0, 0, 431, 657, 278, 26,
    276, 385, 439, 473, 56, 345, 12, 95, 1, 6, 0, 0, 283, 414, 139, 0,
    261, 529, 374, 419, 28, 415, 38, 39, 27, 396, 15, 0, 178, 514, 147, 3,
    300, 527, 354, 426, 171, 492, 14, 42, 171, 447, 0, 0, 300, 536, 114, 0,
    500, 744, 489, 588, 336, 810, 251, 153, 336, 795, 132, 0, 500, 754, 333, 7,
    335, 691, 421, 453, 54, 653, 93, 43, 54, 651, 72, 0, 286, 694, 327, 15,
    499, 691, 349, 498, 426, 700, 83, 90, 426, 666, 33, 0, 499, 669, 195, 1,
    432, 686, 428, 523, 291, 784, 124, 81, 291, 771, 81, 0, 437, 739, 275, 4,
    343, 702, 317, 372, 201, 745, 100, 26, 201, 732, 66, 0, 323, 712, 225, 2,
    217, 454, 438, 352, 120, 382, 54, 118, 108, 342, 0, 0, 234, 479, 107, 0,
    267, 552, 340, 380, 87, 507, 16, 37, 87, 471, 3, 0, 249, 564, 116, 0,
    459, 442, 387, 269, 510, 237, 3, 5, 484, 116, 0, 0, 444, 138, 5, 0,
    533, 598, 532, 388, 606, 480, 39, 37, 603, 362, 0, 0, 553, 327, 0, 0,
    259, 427, 358, 141, 226, 386, 17, 1, 222, 259, 0, 0, 203, 234, 0, 0,
    237, 587, 353, 121, 261, 731, 70, 1, 261, 726, 57, 0, 239, 666, 52, 0,
    175, 569, 393, 103, 195, 559, 35, 1, 195, 508, 4, 0, 178, 466, 3, 0,
    254, 621, 439, 146, 282, 587, 49, 2, 282, 521, 3, 0, 259, 478, 3, 0,
    394, 615, 582, 288, 237, 768, 169, 5, 219, 739, 67, 0, 200, 676, 60, 0,
    376, 682, 447, 230, 417, 750, 82, 2, 417, 741, 60, 0, 381, 681, 67, 0,
    372, 659, 548, 296, 415, 728, 134, 18, 414, 643, 28, 0, 379, 589, 25, 0,
    0, 66, 713, 713, 66, 131, 719, 713, 713, 719, 131, 66, 713, 713, 66, 0,
    107, 692, 408, 74, 105, 718, 77, 0, 105, 717, 72, 0, 96, 658, 66, 0,
    324, 717, 610, 259, 354, 833, 298, 19, 354, 831, 261, 0, 324, 763, 239, 0,
    273, 691, 549, 221, 303, 761, 137, 14, 303, 727, 54, 0, 277, 666, 50, 0,
    239, 629, 370, 376, 153, 618, 43, 47, 153, 612, 30, 0, 243, 627, 132, 0,
    155, 567, 316, 351, 72, 599, 46, 36, 72, 597, 39, 0, 157, 604, 139, 1,
    391, 738, 548, 452, 150, 781, 247, 42, 150, 777, 222, 0, 370, 746, 448, 54,
    426, 733, 393, 485, 222, 825, 585, 130, 222, 825, 525, 0, 426, 767, 626, 106,
    297, 637, 430, 537, 186, 791, 283, 132, 186, 769, 144, 0, 269, 706, 267, 6,
    356, 664, 399, 533, 264, 765, 174, 155, 264, 741, 69, 0, 363, 714, 192, 2,
    367, 448, 418, 242, 386, 366, 15, 2, 370, 207, 0, 0, 337, 191, 0, 0,
    491, 536, 557, 417, 477, 615, 66, 19, 471, 441, 1, 0, 432, 391, 0, 0,
    474, 430, 350, 264, 476, 444, 118, 99, 43, 95, 522, 481, 274, 370, 434, 185,
    211, 636, 484, 234, 211, 662, 251, 55, 11, 248, 538, 566, 387, 498, 500, 412,
    461, 437, 444, 130, 392, 271, 217, 67, 118, 234, 427, 400, 419, 432, 531, 273,
    256, 435, 324, 45, 313, 331, 182, 18, 42, 188, 325, 296, 163, 385, 422, 223,
    318, 365, 318, 64, 415, 335, 140, 20, 71, 185, 430, 282, 258, 334, 387, 206,
    304, 392, 336, 151, 408, 375, 183, 63, 57, 145, 369, 421, 214, 324, 380, 289,
    366, 575, 556, 241, 406, 376, 192, 84, 108, 123, 366, 413, 370, 558, 587, 307,
    305, 525, 480, 236, 391, 431, 217, 57, 70, 169, 374, 439, 348, 480, 519, 330,
    292, 465, 400, 188, 379, 411, 205, 48, 42, 171, 402, 412, 294, 401, 463, 293,
    470, 637, 484, 254, 634, 717, 536, 131, 265, 550, 738, 621, 387, 498, 644, 297,
    627, 557, 445, 138, 676, 528, 312, 113, 291, 297, 758, 501, 399, 440, 690, 313,
    286, 593, 427, 210, 437, 606, 261, 199, 127, 241, 459, 489, 217, 404, 480, 328,
    454, 484, 376, 199, 613, 559, 392, 162, 191, 397, 654, 573, 329, 364, 577, 395,
    481, 660, 634, 210, 584, 572, 360, 210, 274, 288, 597, 544, 454, 639, 660, 309,
    455, 641, 574, 424, 641, 571, 374, 296, 210, 356, 541, 680, 393, 569, 647, 533,
    430, 675, 635, 376, 583, 639, 413, 193, 173, 408, 666, 591, 455, 649, 705, 424,
    420, 647, 588, 257, 581, 591, 344, 129, 167, 351, 635, 537, 431, 576, 664, 377,
    452, 636, 558, 348, 588, 636, 395, 182, 154, 349, 643, 626, 448, 558, 655, 426,
    203, 498, 498, 203, 203, 259, 37, 29, 29, 37, 336, 264, 203, 498, 573, 264,
    350, 499, 500, 370, 373, 487, 266, 137, 81, 234, 473, 347, 212, 415, 499, 349,
    298, 395, 402, 125, 438, 421, 199, 49, 91, 306, 577, 365, 283, 360, 559, 277,
    277, 494, 343, 254, 237, 504, 317, 80, 37, 134, 368, 428, 250, 402, 428, 221,
    298, 644, 514, 566, 298, 670, 553, 308, 11, 248, 738, 621, 77, 467, 673, 610,
    300, 585, 624, 252, 550, 545, 363, 187, 237, 334, 671, 503, 444, 465, 637, 326,
    116, 607, 730, 368, 455, 791, 443, 201, 113, 337, 694, 543, 190, 521, 562, 399,
    379, 668, 599, 335, 506, 686, 459, 197, 162, 337, 626, 591, 384, 611, 638, 338,
    121, 628, 484, 254, 121, 628, 242, 232, 232, 245, 357, 566, 298, 644, 514, 566,
    307, 390, 452, 288, 339, 299, 126, 192, 241, 102, 456, 356, 289, 356, 508, 369,
    485, 365, 458, 205, 521, 386, 230, 126, 167, 182, 393, 412, 437, 348, 382, 331,
    329, 366, 360, 350, 400, 463, 282, 159, 110, 183, 426, 513, 377, 329, 368, 391,
    239, 500, 453, 290, 255, 438, 265, 144, 131, 179, 350, 472, 352, 494, 460, 365,
    399, 429, 435, 257, 474, 466, 264, 85, 110, 271, 531, 479, 410, 382, 468, 368,
    305, 321, 311, 241, 364, 374, 200, 114, 99, 150, 345, 417, 315, 282, 321, 311,
    320, 342, 355, 251, 405, 437, 224, 89, 105, 185, 445, 416, 363, 290, 363, 324,
    458, 541, 476, 146, 553, 601, 349, 50, 90, 431, 666, 441, 366, 498, 621, 351,
    423, 589, 589, 713, 423, 634, 494, 327, 285, 494, 634, 713, 713, 589, 589, 423,
    404, 600, 449, 473, 535, 720, 377, 268, 209, 368, 749, 573, 427, 443, 631, 287,
    223, 731, 472, 507, 455, 813, 535, 291, 202, 342, 705, 676, 595, 539, 572, 627,
    419, 519, 406, 490, 560, 570, 258, 273, 244, 323, 562, 556, 463, 371, 514, 373,
    602, 462, 345, 309, 686, 633, 320, 272, 246, 355, 685, 686, 466, 334, 608, 520,
    433, 486, 243, 315, 643, 668, 414, 229, 232, 407, 664, 674, 368, 231, 485, 475,
    435, 557, 405, 455, 613, 646, 363, 253, 284, 364, 675, 608, 495, 379, 592, 463,
    444, 448, 351, 377, 612, 543, 255, 214, 213, 310, 641, 562, 393, 316, 571, 391,
    398, 530, 403, 368, 583, 664, 383, 206, 191, 312, 644, 618, 421, 393, 547, 422,
    463, 482, 317, 345, 630, 694, 442, 209, 228, 367, 693, 622, 474, 304, 538, 411,
    312, 498, 385, 19, 295, 164, 55, 3, 60, 401, 448, 185, 293, 151, 406, 185,
    481, 559, 385, 19, 482, 540, 92, 3, 51, 229, 491, 189, 312, 506, 513, 189,
    506, 299, 30, 51, 51, 30, 299, 506, 51, 30, 60, 102, 506, 299, 299, 506,
    460, 85, 239, 39, 416, 522, 228, 29, 29, 228, 522, 416, 270, 288, 385, 258,
    486, 194, 266, 140, 359, 493, 292, 28, 50, 100, 523, 336, 435, 369, 499, 190,
    394, 96, 42, 180, 240, 361, 357, 65, 41, 73, 353, 424, 384, 284, 293, 419,
    285, 386, 393, 211, 353, 491, 269, 90, 108, 170, 454, 401, 331, 345, 397, 258,
    300, 422, 489, 312, 423, 515, 233, 51, 36, 97, 473, 477, 312, 498, 559, 481,
    287, 513, 374, 262, 428, 597, 386, 134, 81, 302, 589, 566, 235, 370, 514, 373,
    243, 673, 627, 332, 390, 688, 343, 257, 230, 297, 453, 550, 301, 616, 655, 453,
    325, 647, 577, 262, 455, 621, 353, 124, 99, 278, 551, 513, 323, 588, 640, 382,
    366, 633, 576, 260, 516, 624, 357, 115, 125, 306, 590, 522, 402, 580, 630, 363,
    299, 409, 400, 271, 372, 413, 233, 102, 90, 158, 342, 449, 332, 389, 395, 345,
    343, 642, 629, 350, 479, 630, 428, 245, 212, 337, 566, 570, 389, 626, 630, 416,
    430, 565, 571, 296, 576, 567, 396, 218, 221, 294, 559, 591, 424, 533, 583, 421,
    341, 565, 545, 308, 482, 582, 367, 185, 154, 282, 501, 578, 374, 538, 542, 403,
    16, 514, 525, 370, 9, 283, 236, 90, 85, 219, 292, 218, 167, 389, 424, 232,
    131, 411, 411, 130, 76, 239, 112, 3, 76, 239, 347, 137, 131, 412, 434, 143,
    168, 532, 435, 265, 213, 520, 249, 126, 125, 284, 352, 384, 237, 453, 417, 255,
    67, 548, 370, 265, 115, 581, 195, 77, 46, 224, 426, 419, 228, 549, 378, 300,
    146, 352, 352, 146, 172, 134, 87, 57, 28, 51, 450, 318, 147, 354, 373, 175,
    229, 362, 311, 167, 272, 400, 178, 44, 41, 141, 308, 312, 196, 314, 326, 240,
    275, 425, 454, 168, 330, 366, 201, 50, 58, 157, 402, 309, 294, 409, 418, 220,
    212, 423, 400, 225, 251, 449, 215, 60, 52, 136, 364, 386, 268, 397, 406, 304,
    371, 500, 429, 242, 363, 370, 272, 178, 149, 263, 458, 387, 355, 492, 478, 316,
    302, 561, 553, 227, 428, 540, 307, 110, 140, 305, 556, 404, 325, 563, 578, 271,
    272, 554, 539, 234, 387, 588, 354, 136, 125, 276, 524, 483, 299, 527, 533, 324,
    321, 645, 498, 203, 321, 677, 303, 29, 29, 303, 677, 321, 203, 498, 645, 321,
    248, 352, 260, 232, 303, 490, 253, 77, 71, 154, 399, 423, 326, 253, 296, 333,
    285, 331, 307, 180, 364, 455, 214, 52, 75, 171, 458, 380, 318, 252, 358, 286,
    126, 622, 499, 452, 130, 686, 454, 228, 117, 198, 557, 524, 228, 431, 496, 424,
    196, 643, 581, 481, 494, 807, 650, 526, 229, 518, 628, 526, 481, 559, 559, 481,
    391, 421, 485, 144, 574, 547, 279, 36, 216, 411, 721, 360, 458, 391, 498, 133,
    273, 427, 347, 277, 441, 626, 372, 93, 68, 326, 571, 434, 210, 331, 473, 276,
    364, 521, 483, 179, 491, 689, 424, 123, 169, 344, 700, 436, 419, 427, 535, 230,
    327, 406, 366, 195, 474, 661, 405, 121, 161, 338, 645, 480, 377, 294, 448, 280,
    400, 548, 506, 295, 542, 540, 307, 231, 187, 283, 401, 564, 413, 490, 462, 340,
    36, 503, 126, 23, 152, 655, 371, 113, 9, 516, 77, 6, 5, 373, 394, 180,
    125, 612, 213, 61, 142, 718, 196, 53, 95, 684, 68, 2, 34, 484, 329, 114,
    86, 425, 121, 33, 94, 480, 163, 39, 30, 381, 10, 1, 23, 387, 259, 91,
    80, 430, 104, 41, 189, 606, 382, 163, 48, 432, 14, 0, 28, 456, 431, 172,
    80, 565, 177, 46, 113, 641, 259, 75, 42, 569, 56, 5, 21, 459, 347, 130,
    105, 693, 311, 54, 234, 784, 497, 187, 60, 744, 275, 8, 34, 526, 495, 192,
    72, 464, 497, 71, 45, 483, 482, 45, 0, 414, 416, 1, 0, 331, 544, 103,
    159, 586, 363, 150, 210, 685, 439, 199, 18, 584, 216, 5, 11, 452, 590, 301,
    244, 750, 605, 147, 311, 823, 693, 223, 135, 769, 580, 11, 12, 439, 692, 318,
    159, 692, 289, 73, 293, 793, 526, 226, 92, 738, 204, 1, 43, 590, 574, 151,
    141, 690, 438, 117, 236, 776, 560, 211, 53, 715, 352, 4, 26, 535, 612, 270,
    113, 663, 332, 77, 273, 788, 592, 255, 55, 710, 271, 8, 27, 543, 618, 234,
    201, 480, 116, 21, 225, 522, 103, 14, 215, 448, 4, 3, 134, 456, 299, 99,
    64, 520, 205, 53, 71, 575, 232, 60, 6, 502, 72, 1, 5, 432, 349, 112,
    58, 506, 117, 18, 91, 581, 190, 35, 32, 518, 52, 8, 17, 432, 277, 142,
    204, 704, 304, 52, 259, 803, 325, 52, 202, 794, 217, 7, 94, 642, 409, 173,
    94, 581, 330, 60, 129, 716, 397, 82, 42, 679, 252, 3, 24, 489, 446, 152,
    124, 696, 269, 30, 187, 780, 371, 70, 90, 756, 225, 19, 52, 621, 418, 219,
    95, 534, 598, 96, 50, 614, 614, 50, 3, 564, 567, 5, 3, 417, 626, 124,
    190, 655, 152, 20, 263, 778, 178, 25, 264, 768, 82, 9, 128, 599, 406, 163,
    283, 414, 414, 283, 0, 0, 0, 0, 0, 55, 55, 0, 0, 248, 523, 283,
    80, 419, 204, 80, 103, 477, 254, 103, 0, 367, 83, 1, 0, 303, 358, 162,
    77, 450, 285, 77, 227, 607, 491, 227, 0, 424, 215, 0, 0, 323, 523, 260,
    93, 505, 283, 91, 125, 571, 339, 121, 3, 479, 179, 0, 2, 331, 396, 178,
    90, 536, 377, 92, 246, 677, 556, 244, 3, 523, 315, 0, 0, 368, 582, 292,
    48, 384, 386, 48, 39, 381, 380, 39, 0, 294, 294, 1, 0, 262, 447, 82,
    53, 458, 333, 44, 38, 568, 310, 32, 3, 520, 218, 0, 1, 401, 425, 72,
    93, 479, 607, 100, 118, 695, 697, 118, 18, 613, 612, 20, 11, 457, 683, 174,
    158, 645, 450, 119, 127, 752, 402, 63, 62, 724, 297, 1, 28, 521, 543, 160,
    82, 506, 451, 73, 93, 679, 475, 70, 18, 616, 342, 0, 9, 466, 582, 129,
    56, 415, 695, 105, 0, 72, 720, 114, 0, 72, 720, 114, 0, 66, 661, 105,
    55, 478, 290, 32, 22, 484, 200, 14, 0, 445, 133, 0, 0, 371, 347, 58,
    48, 464, 261, 31, 39, 601, 208, 14, 21, 579, 150, 0, 11, 472, 336, 58,
    322, 691, 520, 312, 33, 591, 72, 0, 33, 613, 266, 11, 30, 605, 715, 322,
    80, 529, 443, 63, 114, 755, 433, 36, 75, 747, 375, 0, 41, 576, 517, 113,
    120, 490, 182, 65, 136, 559, 189, 65, 60, 480, 18, 1, 34, 453, 316, 139,
    134, 566, 237, 78, 231, 735, 331, 118, 95, 685, 76, 1, 48, 555, 453, 223,
    498, 49, 83, 508, 543, 54, 56, 544, 537, 79, 162, 581, 311, 524, 504, 568,
    425, 19, 275, 621, 465, 21, 300, 678, 533, 105, 321, 678, 437, 514, 503, 624,
    461, 118, 0, 0, 504, 129, 1, 4, 504, 129, 56, 261, 220, 432, 503, 491,
    609, 187, 194, 607, 663, 204, 207, 666, 644, 225, 234, 668, 385, 542, 502, 617,
    546, 169, 8, 355, 618, 198, 9, 387, 592, 202, 62, 446, 304, 440, 390, 507,
    569, 110, 112, 569, 620, 120, 123, 621, 545, 130, 137, 624, 288, 438, 385, 566,
    335, 0, 0, 337, 366, 0, 0, 369, 434, 69, 139, 515, 395, 558, 473, 498,
    503, 94, 27, 388, 555, 105, 30, 423, 539, 118, 71, 482, 350, 462, 376, 461,
    412, 27, 52, 459, 450, 30, 57, 501, 471, 56, 105, 535, 347, 450, 423, 513,
    700, 248, 291, 710, 768, 274, 321, 777, 760, 311, 378, 777, 503, 614, 585, 710,
    657, 147, 517, 697, 717, 159, 564, 759, 718, 171, 564, 759, 500, 519, 617, 697,
    606, 306, 24, 416, 660, 333, 27, 454, 660, 338, 143, 532, 393, 556, 412, 518,
    689, 363, 83, 634, 777, 411, 93, 714, 713, 419, 185, 731, 452, 582, 416, 662,
    673, 326, 314, 669, 750, 363, 363, 750, 733, 419, 459, 750, 485, 703, 633, 663,
    603, 110, 112, 603, 658, 126, 131, 659, 675, 341, 383, 699, 403, 692, 484, 631,
    683, 211, 215, 684, 747, 225, 235, 750, 725, 309, 364, 758, 465, 682, 555, 658,
    542, 227, 52, 450, 594, 249, 57, 492, 515, 263, 121, 525, 252, 544, 410, 489,
    442, 58, 57, 432, 483, 63, 66, 486, 489, 90, 128, 508, 325, 482, 433, 473,
    577, 501, 502, 577, 630, 549, 549, 630, 630, 549, 549, 630, 506, 654, 664, 577,
    610, 388, 174, 583, 669, 444, 190, 637, 655, 472, 324, 652, 387, 690, 585, 594,
    598, 154, 312, 629, 657, 168, 343, 693, 669, 257, 425, 695, 491, 664, 555, 626,
    632, 273, 280, 616, 696, 309, 306, 687, 677, 356, 375, 687, 438, 651, 564, 607,
    493, 148, 361, 306, 327, 162, 166, 324, 321, 207, 201, 330, 176, 491, 398, 504,
    532, 550, 369, 316, 363, 594, 171, 324, 363, 594, 171, 324, 177, 590, 487, 515,
    389, 192, 301, 137, 210, 210, 204, 156, 205, 222, 237, 157, 116, 430, 407, 372,
    359, 354, 211, 354, 72, 354, 72, 354, 72, 354, 72, 354, 36, 353, 240, 471,
    487, 240, 380, 391, 399, 273, 285, 471, 379, 291, 286, 471, 196, 471, 392, 517,
    480, 111, 380, 217, 456, 117, 330, 249, 455, 120, 338, 249, 316, 351, 406, 370,
    500, 269, 398, 250, 285, 285, 285, 285, 285, 289, 289, 285, 229, 541, 522, 500,
    396, 196, 270, 455, 300, 225, 180, 516, 302, 263, 191, 518, 171, 399, 304, 521,
    481, 81, 300, 218, 468, 84, 187, 235, 444, 105, 264, 249, 252, 388, 422, 372,
    532, 363, 224, 352, 420, 396, 72, 354, 411, 395, 94, 360, 192, 516, 357, 495,
    495, 174, 420, 250, 450, 189, 342, 300, 415, 202, 358, 300, 213, 469, 493, 446,
    381, 148, 261, 249, 312, 180, 180, 282, 301, 183, 203, 285, 193, 372, 350, 380,
    423, 189, 313, 287, 339, 207, 207, 315, 329, 219, 245, 322, 176, 455, 410, 401,
    485, 339, 485, 303, 439, 426, 439, 423, 407, 443, 465, 439, 121, 463, 402, 486,
    541, 374, 475, 677, 483, 408, 408, 777, 483, 452, 418, 777, 295, 608, 551, 677,
    471, 282, 371, 169, 540, 387, 377, 243, 481, 408, 535, 250, 183, 455, 531, 385,
    492, 254, 363, 426, 582, 327, 327, 582, 577, 327, 392, 582, 278, 385, 342, 492,
    412, 358, 334, 403, 404, 495, 333, 570, 357, 502, 354, 572, 142, 470, 402, 471,
    495, 287, 417, 325, 555, 363, 453, 429, 542, 395, 476, 431, 268, 490, 475, 430,
    480, 344, 434, 400, 475, 426, 427, 519, 442, 445, 447, 521, 199, 514, 461, 490,
    478, 330, 385, 339, 438, 411, 408, 438, 432, 428, 436, 442, 218, 507, 466, 461,
    489, 47, 446, 121, 534, 51, 486, 132, 534, 51, 486, 132, 462, 443, 598, 430,
    423, 19, 147, 106, 457, 21, 3, 3, 179, 64, 213, 154, 190, 517, 543, 426,
    413, 80, 369, 393, 339, 81, 333, 429, 347, 100, 340, 429, 291, 430, 528, 491,
    373, 357, 235, 437, 222, 429, 162, 486, 222, 429, 179, 487, 138, 452, 345, 513,
    436, 137, 328, 245, 351, 144, 204, 265, 353, 159, 257, 276, 213, 432, 370, 390,
    409, 33, 188, 544, 447, 36, 204, 594, 481, 79, 240, 598, 392, 478, 440, 541,
    500, 76, 83, 506, 546, 84, 90, 552, 545, 98, 125, 562, 363, 487, 441, 509,
    490, 93, 505, 567, 534, 102, 552, 618, 543, 143, 555, 618, 472, 549, 650, 564,
    525, 474, 60, 439, 570, 519, 67, 480, 482, 513, 233, 511, 310, 631, 589, 509,
    534, 226, 211, 522, 582, 246, 231, 570, 574, 299, 325, 577, 337, 643, 502, 506,
    570, 309, 332, 573, 621, 336, 363, 624, 620, 376, 408, 624, 399, 650, 590, 550,
    363, 33, 33, 363, 396, 36, 36, 396, 397, 60, 74, 427, 305, 417, 322, 440,
    489, 58, 63, 489, 534, 63, 69, 534, 534, 70, 90, 546, 357, 407, 330, 494,
    575, 116, 107, 572, 627, 126, 117, 624, 630, 205, 237, 642, 420, 632, 504, 597,
    615, 178, 182, 596, 672, 195, 198, 657, 672, 264, 306, 668, 447, 661, 518, 591,
    381, 206, 207, 381, 417, 225, 225, 417, 417, 229, 257, 418, 390, 502, 440, 388,
    0, 0, 207, 381, 0, 0, 225, 417, 79, 43, 225, 417, 370, 465, 241, 381,
    313, 236, 0, 0, 342, 258, 0, 0, 342, 258, 21, 28, 175, 373, 352, 146,
    457, 199, 39, 329, 498, 216, 42, 360, 498, 224, 137, 428, 297, 487, 442, 404,
    485, 163, 200, 468, 507, 177, 177, 507, 506, 184, 192, 511, 368, 521, 466, 493,
    389, 96, 114, 378, 414, 102, 105, 411, 412, 113, 166, 423, 287, 424, 370, 401,
    419, 105, 121, 426, 456, 114, 132, 465, 454, 130, 175, 475, 298, 481, 427, 408,
    426, 286, 167, 531, 222, 300, 21, 462, 222, 300, 21, 462, 93, 384, 274, 423,
    523, 209, 313, 706, 309, 225, 225, 759, 312, 266, 226, 759, 299, 620, 540, 706,
    374, 6, 353, 246, 408, 0, 198, 255, 430, 16, 198, 255, 430, 428, 280, 404,
    400, 244, 213, 446, 351, 270, 126, 486, 352, 278, 132, 487, 220, 516, 391, 509,
    491, 196, 280, 425, 465, 213, 213, 462, 443, 216, 217, 462, 253, 430, 339, 478,
    424, 161, 258, 350, 387, 174, 173, 375, 382, 180, 188, 378, 256, 439, 341, 419,
    547, 413, 283, 713, 285, 450, 309, 777, 285, 558, 325, 777, 261, 753, 611, 713,
    525, 541, 321, 675, 411, 612, 231, 756, 411, 612, 231, 756, 276, 621, 390, 672,
    673, 150, 524, 379, 735, 156, 531, 414, 725, 160, 538, 414, 475, 468, 635, 537,
    463, 527, 390, 452, 420, 615, 342, 534, 420, 615, 342, 534, 263, 612, 428, 537,
    558, 190, 452, 483, 576, 204, 453, 528, 583, 259, 456, 528, 449, 567, 494, 540,
    480, 359, 374, 516, 462, 441, 351, 630, 461, 481, 358, 630, 262, 563, 451, 583,
    522, 335, 380, 466, 546, 384, 375, 540, 543, 401, 383, 540, 339, 578, 452, 493,
    602, 211, 233, 592, 657, 230, 256, 646, 654, 304, 361, 651, 435, 663, 530, 570,
    375, 38, 70, 426, 467, 79, 379, 212, 174, 512, 435, 82, 92, 666, 278, 1,
    471, 277, 124, 517, 244, 442, 308, 469, 69, 560, 533, 218, 3, 468, 590, 70,
    370, 24, 251, 435, 441, 175, 383, 197, 219, 443, 528, 56, 91, 564, 352, 0,
    511, 162, 153, 538, 345, 429, 335, 357, 128, 531, 547, 166, 27, 518, 557, 34,
    448, 74, 54, 389, 287, 322, 157, 368, 75, 491, 502, 77, 16, 352, 460, 34,
    389, 36, 95, 403, 322, 193, 285, 251, 133, 412, 450, 79, 21, 501, 408, 10,
    503, 62, 167, 462, 483, 210, 431, 279, 252, 508, 534, 79, 52, 591, 409, 10,
    412, 83, 58, 428, 277, 277, 224, 324, 81, 455, 435, 107, 6, 425, 457, 12,
    467, 80, 83, 463, 336, 279, 285, 327, 115, 498, 501, 107, 13, 479, 466, 12,
    517, 264, 183, 566, 361, 578, 488, 425, 125, 699, 743, 243, 30, 560, 587, 42,
    532, 332, 163, 649, 309, 620, 384, 601, 126, 723, 758, 321, 10, 489, 677, 114,
    503, 76, 346, 509, 591, 336, 591, 288, 264, 673, 626, 105, 155, 731, 451, 19,
    616, 148, 294, 544, 526, 383, 530, 368, 271, 668, 686, 133, 70, 650, 543, 23,
    612, 223, 223, 604, 468, 479, 494, 454, 211, 714, 713, 194, 46, 620, 609, 39,
    547, 235, 228, 544, 413, 504, 495, 423, 155, 710, 715, 158, 28, 550, 555, 29,
    379, 341, 50, 484, 119, 477, 100, 376, 59, 368, 581, 137, 1, 284, 583, 76,
    520, 266, 266, 520, 258, 367, 290, 253, 89, 572, 355, 32, 2, 513, 511, 0,
    544, 125, 129, 544, 355, 82, 83, 356, 29, 424, 424, 28, 44, 652, 648, 44,
    547, 498, 217, 472, 261, 351, 199, 186, 24, 508, 283, 52, 0, 328, 492, 0,
    512, 305, 255, 464, 256, 334, 209, 118, 57, 489, 340, 29, 6, 371, 277, 1,
    428, 304, 67, 360, 132, 391, 118, 157, 23, 448, 355, 66, 0, 244, 356, 6,
    493, 349, 141, 453, 210, 423, 199, 214, 38, 519, 424, 52, 1, 318, 345, 4,
    434, 282, 128, 370, 179, 393, 188, 147, 28, 483, 355, 27, 0, 291, 283, 0,
    518, 456, 223, 489, 389, 582, 184, 179, 186, 666, 483, 38, 36, 549, 300, 6,
    532, 548, 116, 407, 382, 683, 213, 292, 128, 725, 592, 117, 20, 518, 557, 29,
    393, 514, 105, 394, 186, 715, 228, 274, 39, 652, 591, 97, 4, 339, 446, 16,
    514, 419, 129, 397, 320, 582, 184, 181, 104, 704, 445, 40, 10, 458, 363, 2,
    475, 473, 133, 407, 275, 647, 198, 209, 75, 689, 487, 62, 6, 408, 385, 4,
    462, 171, 109, 293, 462, 171, 0, 0, 52, 211, 24, 0, 30, 541, 66, 0,
    425, 376, 0, 0, 278, 245, 0, 0, 0, 262, 275, 16, 0, 400, 680, 317,
    495, 141, 69, 526, 347, 401, 320, 479, 83, 589, 534, 207, 19, 459, 609, 50,
    550, 244, 180, 587, 372, 480, 399, 443, 144, 656, 636, 199, 26, 569, 619, 48,
    436, 81, 272, 469, 158, 411, 506, 174, 81, 546, 453, 64, 34, 460, 271, 4,
    360, 66, 58, 322, 113, 356, 276, 82, 66, 452, 442, 61, 4, 271, 309, 9,
    184, 81, 51, 216, 55, 432, 99, 394, 29, 261, 269, 66, 0, 224, 458, 29,
    365, 134, 122, 376, 207, 320, 304, 235, 56, 441, 450, 63, 4, 406, 421, 6,
    483, 428, 89, 448, 169, 494, 439, 448, 72, 594, 632, 122, 9, 347, 616, 55,
    530, 208, 258, 466, 342, 408, 470, 278, 141, 613, 639, 94, 28, 577, 501, 13,
    477, 262, 222, 513, 292, 480, 437, 338, 107, 625, 626, 132, 15, 530, 550, 21,
    533, 221, 177, 489, 314, 285, 87, 116, 104, 421, 144, 70, 0, 432, 366, 0,
    603, 603, 216, 511, 324, 656, 285, 246, 80, 638, 709, 190, 0, 520, 520, 0,
    520, 496, 100, 439, 262, 664, 228, 243, 46, 637, 566, 60, 1, 310, 362, 4,
    381, 10, 158, 472, 365, 147, 261, 217, 249, 387, 430, 37, 45, 578, 298, 11,
    558, 173, 170, 549, 420, 407, 410, 407, 168, 626, 621, 148, 32, 573, 552, 24,
    258, 220, 209, 257, 443, 448, 340, 433, 425, 447, 528, 405, 290, 207, 291, 295,
    380, 216, 313, 355, 366, 372, 517, 349, 212, 586, 533, 308, 90, 318, 213, 105,
    227, 220, 165, 222, 407, 401, 326, 400, 183, 337, 414, 190, 262, 132, 187, 266,
    311, 327, 344, 293, 401, 409, 404, 392, 409, 447, 421, 433, 337, 325, 324, 363,
    345, 206, 359, 243, 387, 455, 522, 452, 400, 557, 455, 468, 216, 334, 235, 366,
    214, 274, 235, 320, 415, 413, 337, 347, 440, 413, 485, 341, 323, 186, 349, 161,
    221, 254, 241, 204, 409, 209, 233, 398, 364, 340, 315, 384, 233, 233, 158, 354,
    234, 256, 162, 263, 351, 444, 381, 329, 394, 352, 505, 291, 244, 201, 273, 129,
    323, 245, 311, 294, 411, 422, 442, 418, 402, 472, 437, 445, 228, 329, 276, 289,
    265, 197, 257, 231, 345, 340, 361, 347, 321, 386, 353, 362, 190, 285, 232, 239,
    282, 247, 234, 279, 388, 401, 397, 388, 378, 435, 438, 362, 203, 279, 291, 189,
    237, 351, 170, 374, 528, 598, 493, 404, 613, 527, 680, 397, 317, 238, 429, 126,
    352, 219, 270, 368, 455, 603, 645, 476, 455, 699, 680, 454, 142, 377, 376, 172,
    346, 247, 300, 314, 606, 520, 523, 603, 548, 568, 569, 569, 330, 361, 318, 368,
    395, 230, 360, 319, 532, 537, 621, 648, 307, 753, 626, 577, 178, 409, 266, 357,
    378, 296, 266, 422, 603, 580, 558, 580, 552, 618, 670, 502, 325, 357, 391, 261,
    345, 280, 217, 346, 565, 534, 494, 495, 506, 536, 617, 411, 276, 291, 365, 171,
    372, 252, 253, 369, 551, 526, 529, 555, 472, 608, 607, 472, 227, 348, 346, 232,
    139, 545, 246, 309, 440, 619, 388, 325, 528, 121, 345, 330, 368, 138, 391, 115,
    166, 230, 478, 0, 498, 478, 230, 332, 425, 137, 101, 425, 261, 261, 261, 261,
    194, 410, 246, 180, 457, 613, 533, 450, 602, 562, 561, 601, 333, 341, 550, 353,
    408, 370, 370, 408, 727, 594, 594, 727, 776, 742, 742, 776, 464, 361, 361, 464,
    426, 237, 165, 307, 342, 239, 476, 58, 157, 382, 332, 167, 90, 201, 151, 89,
    360, 101, 120, 235, 268, 204, 345, 147, 130, 321, 347, 130, 36, 203, 127, 59,
    353, 173, 175, 292, 330, 335, 424, 244, 220, 436, 471, 196, 73, 222, 225, 71,
    341, 146, 171, 261, 307, 275, 375, 202, 200, 369, 410, 177, 70, 207, 208, 82,
    425, 154, 252, 274, 372, 369, 510, 259, 180, 521, 490, 345, 75, 283, 273, 165,
    398, 211, 296, 310, 509, 510, 618, 291, 311, 625, 660, 262, 109, 270, 302, 88,
    356, 175, 223, 247, 470, 443, 575, 249, 285, 567, 610, 218, 83, 232, 237, 71,
    334, 63, 63, 226, 380, 88, 124, 13, 158, 70, 397, 36, 262, 138, 350, 32,
    274, 234, 124, 197, 301, 247, 376, 144, 367, 306, 370, 146, 233, 111, 279, 74,
    334, 0, 71, 367, 434, 284, 309, 328, 371, 710, 482, 330, 294, 489, 400, 115,
    456, 0, 0, 166, 190, 72, 332, 498, 261, 470, 448, 425, 261, 423, 285, 261,
    392, 23, 9, 380, 354, 292, 214, 399, 348, 548, 572, 364, 313, 541, 399, 319,
    587, 84, 29, 321, 485, 430, 416, 594, 393, 601, 540, 565, 349, 440, 383, 371,
    363, 29, 26, 317, 349, 318, 326, 405, 370, 501, 347, 384, 231, 365, 341, 371,
    517, 50, 50, 514, 447, 374, 375, 432, 423, 616, 596, 401, 371, 407, 426, 369,
    357, 31, 25, 333, 351, 242, 231, 347, 326, 405, 422, 344, 160, 326, 279, 226,
    378, 15, 11, 362, 403, 246, 273, 417, 330, 459, 430, 368, 215, 393, 338, 257,
    409, 22, 21, 373, 415, 299, 305, 427, 388, 522, 522, 349, 216, 388, 403, 202,
    476, 71, 130, 485, 707, 422, 350, 336, 395, 726, 714, 360, 294, 489, 489, 293,
    456, 0, 0, 456, 354, 277, 337, 498, 285, 780, 488, 589, 261, 713, 327, 423,
    608, 126, 39, 427, 653, 419, 468, 681, 395, 725, 775, 545, 333, 566, 566, 339,
    616, 89, 57, 458, 647, 446, 446, 711, 429, 772, 729, 710, 369, 594, 434, 390,
    475, 88, 126, 425, 516, 535, 524, 483, 516, 700, 689, 439, 372, 416, 468, 206,
    502, 68, 92, 329, 371, 318, 568, 606, 465, 614, 565, 564, 284, 541, 306, 442,
    538, 74, 63, 507, 523, 469, 482, 581, 484, 685, 685, 545, 334, 520, 465, 392,
    488, 57, 27, 437, 505, 359, 402, 522, 442, 567, 559, 514, 266, 476, 382, 418,
    489, 55, 57, 480, 546, 429, 428, 540, 468, 631, 640, 463, 321, 473, 482, 313,
    252, 208, 206, 239, 334, 322, 321, 318, 302, 355, 361, 286, 179, 251, 259, 162,
    327, 267, 261, 321, 455, 469, 466, 456, 430, 493, 487, 434, 222, 293, 294, 217,
    382, 241, 241, 382, 418, 575, 575, 536, 365, 606, 606, 481, 333, 555, 555, 333,
    360, 221, 234, 374, 89, 264, 451, 251, 263, 513, 559, 269, 326, 478, 339, 314,
    278, 313, 200, 289, 184, 347, 468, 354, 398, 349, 235, 286, 347, 347, 280, 67,
    360, 215, 396, 36, 81, 57, 472, 374, 235, 199, 162, 409, 175, 447, 149, 301,
    294, 241, 359, 324, 60, 365, 241, 175, 330, 125, 217, 211, 235, 330, 388, 388,
    229, 187, 370, 280, 236, 205, 414, 239, 227, 373, 157, 263, 106, 235, 225, 408,
    290, 260, 260, 295, 367, 371, 376, 371, 343, 402, 405, 336, 226, 321, 332, 216,
    410, 382, 404, 565, 659, 758, 497, 435, 429, 592, 697, 404, 347, 370, 464, 347,
    360, 231, 619, 416, 186, 357, 608, 457, 360, 599, 477, 593, 333, 546, 178, 318,
    579, 404, 361, 304, 626, 593, 742, 672, 428, 707, 575, 522, 347, 359, 349, 347,
    499, 368, 386, 502, 453, 591, 611, 533, 465, 594, 521, 437, 334, 412, 452, 416,
    398, 357, 319, 383, 473, 533, 480, 436, 484, 553, 612, 406, 272, 312, 383, 208,
    384, 329, 324, 380, 482, 512, 497, 450, 444, 514, 535, 417, 286, 349, 361, 247,
    327, 99, 83, 252, 303, 283, 367, 187, 156, 424, 453, 149, 34, 182, 178, 44,
    447, 125, 70, 252, 358, 239, 401, 165, 97, 595, 424, 197, 51, 321, 98, 84,
    399, 129, 91, 270, 435, 369, 486, 272, 230, 584, 597, 215, 57, 241, 233, 71,
    360, 0, 0, 380, 174, 124, 72, 289, 348, 658, 313, 74, 314, 347, 320, 297,
    320, 12, 10, 338, 410, 294, 232, 405, 445, 390, 405, 358, 397, 233, 381, 262,
    373, 22, 18, 370, 431, 316, 328, 435, 415, 429, 430, 438, 320, 327, 313, 346,
    417, 29, 32, 409, 472, 368, 369, 473, 461, 510, 510, 446, 344, 360, 379, 309,
    453, 54, 51, 460, 499, 414, 423, 510, 463, 591, 588, 470, 322, 419, 415, 330,
    388, 291, 461, 414, 149, 735, 416, 46, 273, 706, 424, 60, 497, 203, 336, 394,
    338, 290, 273, 412, 77, 587, 626, 130, 120, 562, 574, 145, 428, 264, 249, 474,
    448, 281, 467, 248, 178, 685, 533, 42, 201, 642, 545, 45, 493, 235, 444, 399,
    309, 238, 202, 333, 34, 446, 510, 62, 67, 481, 470, 111, 317, 195, 127, 375,
    327, 267, 260, 335, 42, 508, 514, 48, 72, 517, 519, 72, 372, 209, 215, 377,
    676, 508, 726, 237, 401, 841, 633, 78, 401, 702, 613, 78, 677, 306, 439, 504,
    294, 550, 550, 518, 163, 741, 740, 173, 173, 741, 740, 173, 519, 550, 550, 518,
    431, 528, 395, 483, 132, 746, 754, 221, 309, 709, 709, 308, 533, 207, 210, 533,
    604, 347, 485, 426, 288, 715, 725, 157, 288, 714, 727, 215, 605, 347, 490, 545,
    408, 647, 462, 585, 89, 668, 809, 293, 97, 706, 809, 303, 523, 552, 400, 624,
    525, 444, 440, 516, 164, 732, 735, 167, 181, 737, 742, 196, 579, 406, 406, 590,
    534, 391, 520, 417, 206, 759, 662, 76, 225, 748, 680, 102, 593, 341, 478, 458,
    418, 428, 377, 456, 105, 678, 701, 132, 128, 682, 703, 161, 474, 377, 357, 505,
    473, 393, 330, 303, 199, 722, 660, 33, 188, 525, 698, 199, 462, 195, 369, 473,
    121, 549, 314, 533, 44, 473, 812, 308, 44, 368, 709, 308, 431, 475, 210, 533,
    293, 133, 306, 303, 22, 462, 636, 33, 188, 503, 440, 22, 462, 171, 109, 293,
    444, 208, 326, 314, 152, 666, 581, 73, 143, 663, 582, 81, 451, 245, 376, 360,
    354, 230, 336, 118, 114, 661, 326, 23, 158, 550, 368, 44, 383, 57, 298, 383,
    359, 201, 285, 231, 88, 533, 437, 24, 106, 511, 450, 38, 390, 151, 270, 314,
    449, 450, 473, 444, 125, 717, 701, 110, 152, 723, 720, 141, 509, 418, 433, 485,
    547, 652, 317, 459, 95, 569, 457, 67, 95, 481, 537, 95, 547, 342, 617, 547,
    446, 523, 349, 199, 74, 521, 320, 12, 64, 424, 485, 72, 452, 306, 531, 483,
    291, 524, 272, 430, 33, 529, 469, 68, 47, 347, 485, 91, 408, 270, 364, 496,
    354, 382, 297, 227, 37, 475, 299, 12, 25, 359, 467, 29, 298, 240, 430, 341,
    435, 462, 386, 293, 56, 543, 398, 19, 37, 436, 518, 49, 351, 321, 489, 414,
    356, 432, 323, 282, 37, 502, 383, 15, 22, 378, 502, 47, 316, 303, 429, 388,
    519, 587, 517, 263, 173, 655, 390, 30, 157, 580, 674, 85, 485, 334, 646, 456,
    517, 682, 385, 489, 100, 658, 603, 95, 93, 557, 651, 123, 493, 361, 606, 517,
    373, 589, 306, 312, 95, 683, 554, 58, 65, 537, 677, 104, 338, 284, 591, 401,
    465, 603, 338, 332, 115, 693, 502, 44, 89, 531, 668, 94, 419, 314, 618, 439,
    424, 497, 82, 335, 41, 358, 222, 15, 4, 236, 594, 96, 90, 283, 387, 415,
    415, 533, 326, 398, 39, 376, 583, 68, 22, 340, 580, 96, 336, 468, 409, 411,
    446, 243, 130, 202, 174, 519, 57, 0, 70, 382, 293, 6, 265, 134, 614, 329,
    261, 447, 354, 166, 95, 658, 567, 0, 95, 494, 634, 95, 547, 327, 713, 547,
    391, 247, 331, 131, 69, 519, 229, 2, 57, 415, 420, 23, 361, 174, 507, 303,
    610, 594, 579, 430, 309, 812, 795, 132, 309, 812, 795, 132, 610, 594, 579, 430,
    374, 496, 474, 409, 63, 640, 666, 81, 95, 661, 678, 115, 445, 429, 400, 476,
    462, 171, 171, 462, 188, 503, 503, 188, 33, 660, 660, 33, 303, 330, 330, 303,
    311, 501, 339, 523, 48, 580, 694, 174, 48, 559, 701, 201, 377, 467, 304, 530,
    429, 370, 389, 413, 98, 659, 640, 80, 125, 648, 641, 113, 481, 313, 340, 467,
    19, 366, 347, 303, 0, 72, 591, 33, 11, 243, 479, 188, 303, 306, 86, 167,
    160, 142, 349, 211, 94, 537, 449, 13, 94, 537, 449, 13, 158, 142, 349, 212,
    184, 448, 205, 370, 18, 373, 660, 106, 27, 438, 645, 102, 257, 408, 175, 365,
    143, 113, 258, 285, 32, 346, 531, 36, 32, 346, 531, 36, 143, 113, 258, 285,
    244, 277, 304, 228, 32, 482, 468, 29, 45, 494, 471, 42, 294, 244, 252, 293,
    322, 416, 419, 322, 49, 593, 604, 58, 75, 617, 628, 73, 369, 384, 396, 369,
    280, 509, 207, 295, 46, 395, 221, 0, 0, 107, 367, 82, 391, 134, 301, 514,
    260, 491, 241, 283, 16, 414, 440, 26, 20, 307, 518, 79, 275, 230, 327, 407,
    269, 440, 262, 218, 22, 469, 345, 11, 33, 343, 498, 50, 300, 151, 379, 348,
    486, 721, 328, 466, 73, 605, 630, 82, 67, 453, 734, 216, 464, 256, 595, 540,
    316, 639, 286, 319, 52, 616, 507, 41, 46, 473, 678, 113, 325, 209, 563, 441,
    379, 611, 319, 310, 73, 663, 520, 29, 61, 489, 682, 107, 399, 217, 585, 442,
    304, 276, 197, 367, 42, 495, 643, 172, 61, 509, 642, 203, 365, 229, 169, 410,
    580, 156, 329, 352, 322, 577, 481, 93, 283, 638, 541, 93, 539, 182, 334, 498,
    323, 110, 236, 259, 159, 363, 428, 64, 21, 486, 291, 2, 162, 420, 62, 0,
    293, 348, 204, 404, 81, 505, 464, 189, 2, 392, 519, 24, 95, 472, 205, 0,
    284, 180, 172, 287, 81, 404, 397, 90, 3, 373, 375, 5, 112, 402, 93, 0,
    337, 422, 272, 479, 103, 629, 614, 250, 6, 446, 662, 63, 84, 498, 327, 3,
    432, 257, 408, 331, 210, 594, 600, 99, 31, 597, 444, 8, 216, 559, 130, 0,
    413, 351, 338, 424, 160, 639, 638, 193, 16, 542, 603, 29, 134, 560, 247, 1,
    267, 382, 80, 417, 44, 307, 240, 184, 1, 230, 637, 61, 12, 354, 286, 5,
    339, 373, 322, 391, 106, 597, 600, 160, 7, 481, 559, 19, 142, 546, 207, 0,
    335, 439, 192, 262, 85, 374, 203, 72, 0, 314, 356, 4, 252, 338, 58, 0,
    273, 349, 223, 246, 51, 431, 304, 44, 1, 326, 281, 1, 161, 308, 57, 0,
    441, 516, 201, 333, 157, 622, 266, 36, 18, 442, 287, 1, 176, 343, 60, 0,
    361, 577, 183, 293, 89, 659, 402, 71, 8, 404, 406, 3, 198, 338, 105, 0,
    462, 171, 109, 293, 462, 171, 0, 0, 52, 211, 24, 0, 30, 541, 66, 0,
    126, 361, 0, 0, 10, 235, 317, 38, 0, 99, 207, 37, 61, 301, 126, 0,
    191, 225, 175, 229, 44, 383, 360, 69, 1, 295, 342, 4, 76, 347, 89, 0,
    237, 367, 317, 279, 63, 522, 523, 94, 3, 412, 466, 10, 97, 492, 152, 0,
    227, 359, 171, 194, 30, 412, 266, 32, 0, 247, 240, 0, 146, 243, 39, 0,
    277, 573, 209, 266, 49, 587, 442, 63, 4, 296, 334, 2, 194, 302, 65, 0,
    369, 305, 306, 368, 121, 550, 545, 127, 8, 492, 490, 10, 183, 541, 152, 0,
    133, 449, 601, 446, 7, 165, 531, 143, 46, 409, 222, 18, 418, 620, 455, 378,
    310, 411, 585, 282, 8, 252, 413, 32, 147, 395, 74, 21, 500, 497, 417, 361,
    229, 333, 531, 404, 10, 253, 536, 99, 201, 511, 89, 1, 488, 456, 328, 229,
    396, 546, 626, 458, 14, 118, 351, 79, 98, 375, 72, 13, 478, 617, 546, 413,
    280, 438, 559, 475, 0, 110, 450, 113, 95, 445, 113, 0, 452, 563, 439, 314,
    201, 360, 515, 470, 1, 133, 513, 118, 100, 511, 155, 1, 450, 513, 347, 251,
    289, 442, 710, 609, 23, 418, 787, 375, 338, 779, 429, 27, 588, 701, 434, 326,
    389, 529, 707, 557, 28, 368, 647, 205, 312, 695, 219, 6, 609, 683, 501, 389,
    501, 666, 757, 469, 54, 381, 622, 135, 309, 650, 211, 39, 584, 726, 655, 495,
    413, 600, 730, 631, 30, 308, 737, 331, 278, 735, 361, 38, 616, 747, 607, 489,
    501, 692, 763, 592, 54, 353, 736, 260, 272, 736, 335, 51, 597, 758, 685, 531,
    312, 502, 562, 319, 3, 97, 316, 48, 172, 398, 70, 2, 477, 559, 479, 263,
    94, 42, 463, 314, 7, 262, 497, 33, 167, 430, 82, 7, 493, 579, 454, 322,
    387, 599, 777, 610, 11, 350, 812, 308, 121, 756, 812, 308, 431, 760, 777, 610,
    209, 716, 762, 521, 38, 303, 728, 310, 185, 721, 572, 94, 533, 773, 746, 518,
    434, 638, 743, 559, 36, 278, 691, 240, 234, 676, 282, 37, 559, 737, 630, 470,
    618, 520, 753, 261, 166, 107, 553, 95, 95, 389, 83, 166, 547, 589, 498, 618,
    373, 258, 474, 406, 51, 173, 512, 70, 97, 522, 128, 58, 467, 451, 254, 372,
    318, 520, 753, 547, 56, 210, 663, 151, 95, 606, 405, 174, 547, 753, 520, 618,
    387, 579, 740, 430, 11, 330, 677, 105, 157, 719, 317, 186, 467, 722, 574, 566,
    138, 398, 645, 540, 7, 230, 692, 273, 116, 689, 440, 35, 449, 728, 459, 342,
    461, 424, 712, 532, 87, 340, 700, 119, 247, 745, 307, 85, 564, 698, 404, 511,
    418, 257, 671, 627, 53, 388, 787, 266, 223, 774, 436, 47, 592, 682, 270, 333,
    423, 365, 691, 590, 75, 381, 739, 206, 225, 753, 354, 66, 594, 687, 359, 430,
    0, 49, 436, 33, 20, 258, 50, 2, 376, 337, 33, 20, 544, 125, 94, 405,
    348, 331, 540, 411, 60, 164, 502, 69, 81, 506, 135, 66, 442, 528, 324, 416,
    340, 532, 691, 560, 13, 250, 671, 213, 207, 669, 249, 15, 564, 693, 534, 410,
    140, 418, 634, 203, 4, 239, 534, 61, 127, 607, 204, 37, 427, 665, 426, 394,
    371, 586, 726, 440, 21, 296, 644, 134, 224, 656, 200, 23, 578, 700, 581, 457,
    78, 301, 456, 443, 0, 89, 465, 110, 43, 408, 200, 5, 309, 525, 324, 211,
    171, 285, 511, 329, 2, 174, 437, 49, 119, 491, 110, 0, 426, 420, 286, 209,
    195, 397, 572, 294, 0, 140, 424, 46, 80, 433, 85, 0, 397, 533, 394, 272,
    118, 608, 711, 512, 9, 179, 576, 251, 78, 522, 278, 37, 445, 751, 646, 420,
    227, 422, 677, 454, 9, 312, 621, 132, 159, 652, 232, 3, 491, 668, 425, 289,
    299, 555, 727, 295, 15, 322, 591, 82, 181, 640, 176, 11, 475, 688, 544, 357,
    287, 205, 556, 233, 29, 255, 470, 23, 94, 555, 105, 67, 423, 429, 195, 339,
    351, 277, 577, 247, 39, 269, 464, 24, 116, 540, 92, 95, 467, 446, 268, 396,
    304, 417, 713, 380, 53, 395, 694, 114, 154, 732, 359, 162, 461, 715, 383, 479,
    381, 383, 734, 334, 67, 468, 669, 76, 181, 747, 270, 117, 502, 673, 319, 420,
    255, 357, 523, 404, 2, 159, 459, 67, 121, 465, 91, 0, 492, 476, 357, 275,
};

extern const uint16_t kClassFirst[] = {
    0, 54, 79, 110, 152, 189, 237, 285, 299, 344, 394, 422,
    469, 504, 563, 599, 632, 698, 755, 773, 798, 839, 858, 940,
    1002, 1049, 1090, 1136, 1195, 1239, 1252, 1304, 1332, 1380, 1402, 1417,
    1436, 1542, 1585, 1640, 1690, 1772, 1803, 1876, 1926, 1948, 1970, 2005,
    2030, 2138, 2230, 2285, 2331, 2383, 2424, 2506, 2543, 2622, 2666, 2738,
    2792, 2811, 2851,
};

extern const uint16_t kSizeScale[] = {
    1448, 1448, 1448, 1448, 1448, 1448, 1447, 1447, 1446, 1445, 1413, 1380,
    1373, 1366, 1294, 1222, 1194, 1166, 1137, 1133, 1129, 1125, 1083, 1040,
    997, 983, 969, 954, 940, 925, 903, 881, 859, 837, 815, 810,
    805, 800, 794, 789, 784, 778, 778, 778, 778, 778, 778, 778,
    778, 778, 778, 773, 768, 763, 757, 752, 747, 742, 736, 731,
    726, 720, 720, 720, 720, 720, 720, 720, 720, 720, 720, 720,
    720, 720, 720, 720, 715, 710, 705, 700, 695, 690, 685, 680,
    675, 670, 665, 660, 655, 650, 645, 639, 637, 635, 632, 630,
    628, 625, 623, 621, 618, 616, 614, 611, 609, 607, 604, 602,
    600, 597, 595, 593, 590, 588, 585, 585, 585, 585, 585, 585,
    585, 585, 585, 585, 585, 585, 585, 585, 585,
};

}  // namespace kaviro
