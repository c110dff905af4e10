<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>DAllKeysShowPage</name>
    <message>
        <source>DAllKeysShowPage</source>
        <translation>DAllKeysShowPage</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Běžné klávesy</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Speciální klávesy</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Another copy of the program is running but does not answer on its socket
%1
Close that copy (or end its process), then start the program again.</source>
        <translation>Jiná kopie programu běží, ale neodpovídá na svém soketu
%1
Zavřete tuto kopii (nebo ukončete její proces) a poté program spusťte znovu.</translation>
    </message>
</context>
<context>
    <name>DCatchKeyAndMouseItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>99999 MS</source>
        <translation>99999 MS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>Přiřazení:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>DCustomEventTipExplain</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</source>
        <translation>QFrame#frame_Bg01{border-radius:0px;}
QLabel#label, QLabel#label_2, QLabel#label_3{color: rgb(158, 158, 158); font: 75 12pt "微软雅黑";}
QFrame#frame_4{border: 3px solid rgb(46, 47, 80); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/SwitchProfileDef.png);}
QToolButton:hover{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:pressed{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:checked{border-image: url(:/images/device/SwitchProfileSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/SwitchProfileDef.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</source>
        <translation>QToolButton{border-image: url(:/images/device/disableDef.png);}
QToolButton:hover{border-image: url(:/images/device/disableSel.png);}
QToolButton:pressed{border-image: url(:/images/device/disableSel.png);}
QToolButton:checked{border-image: url(:/images/device/disableSel.png);}
QToolButton:unchecked{border-image: url(:/images/device/disableDef.png);}</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkce:</translation>
    </message>
    <message>
        <source>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</source>
        <translation>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</source>
        <translation>color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</source>
        <translation>QPushButton{color: rgb(158, 158, 158); font: 75 10pt "微软雅黑"; border: 0px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31);}
QPushButton:pressed{color: rgb(255, 143, 31);}
QPushButton:checked{color: rgb(255, 143, 31);}
QPushButton:unchecked{color: rgb(158, 158, 158);}</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</source>
        <translation>QPushButton{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(52, 52, 86); border-radius: 8px;}
QPushButton:hover{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}
QPushButton:pressed{color: rgb(255, 143, 31); font: 75 11pt "微软雅黑"; border: 3px solid rgb(255, 143, 31); border-radius: 8px;}</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Konfigurace kláves</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní osvětlení</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Nastavení se nezdařilo, protože text je prázdný</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operace se nezdařila</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>Položka vlastního osvětlení</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>VELKAN888</source>
        <translation>VELKAN888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>Seznam produktů</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přizpůsobení kláves</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Nastavení aktivace</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Nastavení osvětlení</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>www.velkan.example</source>
        <translation>www.velkan.example</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>Test kláves</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>Přepnout hlavní režim</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>Stav baterie</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoItem</name>
    <message>
        <source>DFirwareInfoItem</source>
        <translation>DFirwareInfoItem</translation>
    </message>
    <message>
        <source>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</source>
        <translation>#frame{border: none; border-bottom: 1px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</source>
        <translation>color: rgb(225, 225, 225); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";</translation>
    </message>
    <message>
        <source>VKS32-04KBVELKAN,VK61SRV main board</source>
        <translation>VKS32-04KBVELKAN,VK61SRV základní deska</translation>
    </message>
    <message>
        <source>Mar 26 2020,20:50:50</source>
        <translation>Mar 26 2020,20:50:50</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>DFirwareInfoShow</source>
        <translation>DFirwareInfoShow</translation>
    </message>
    <message>
        <source>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</source>
        <translation>#frame_26{border: none; border-bottom: 2px solid #323232; background-color: rgb(32, 32, 55);}
QLabel#label_10{color: rgb(165, 165, 165); font-weight: 75; font-size: 12pt; font-family: "Microsoft YaHei";}</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
    </message>
    <message>
        <source>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</source>
        <translation>#frame_2{border: none; border-top: 2px solid rgb(50, 50, 50);}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</source>
        <translation>QScrollBar:vertical{background: transparent; width: 4px; margin: 3px 0px 3px 0px;}
QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}
QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}
QScrollBar::add-page:vertical{background: rgb(32, 32, 55); border-radius: 4px;}</translation>
    </message>
    <message>
        <source>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</source>
        <translation>#scrollAreaWidgetContents_2{background-color: rgb(32, 32, 55);}</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>DGamePadView</source>
        <translation>DGamePadView</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QFrame#frame_LineBg01{
	background-color: rgb(243, 143, 143);
}
QFrame#frame_LineBg02{
	background-color: rgb(243, 143, 143);
}
QToolButton{
	min-width:30px;
	min-height:30px;
	max-width:30px;
	max-height:30px;
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton:hover{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton:pressed{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
QToolButton::unchecked{
	border: 2px solid rgb(52, 52, 86);
	border-radius:3px;
}
QToolButton::checked{
	border: 2px solid rgb(255, 143, 31);
	border-radius:3px;
}
</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Vysvětlivky</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>DKeyConfigFunctionPage</source>
        <translation>DKeyConfigFunctionPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Konfigurace kláves</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>Cyklické přepínání</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zamknout Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odemknout Win</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zamknout klávesnici</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Zjistit stav baterie</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Vrstva FN1</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Přepnout na USB</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Přepnout na 2.4G</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>DKeyboardLightCustomEventPage</source>
        <translation>DKeyboardLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</source>
        <translation>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Celkové osvětlení</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktivní osvětlení</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Všechna světla</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jas +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jas -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Rychlost +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Rychlost -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Směr +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Směr -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Cyklovat směr</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Přepnout na plné barvy</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Změnit barvu popředí</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Změnit barvu pozadí</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Vypnout vše</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Vypnout podsvícení</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Zastavit podsvícení</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Záznam osvětlení</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Vlastní 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Vlastní 2</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatické vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnění</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktivní</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakce na rychlost</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Hudební rytmus</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Vlastní LED</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kolize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Režim osvětlení</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plné barvy</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Barva popředí</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Vlastní osvětlení</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>DMacroListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Macro01</source>
        <translation>Makro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Přiřazení</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>DMacroPage</source>
        <translation>DMacroPage</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Záznam makra</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Skupina maker</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Nastavení prodlevy</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez prodlevy</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Zaznamenávat prodlevy</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Výchozí prodleva</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Seznam událostí</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Záznam je prázdný</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 MS</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Vložit událost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Vložit událost za</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Vložit událost před</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Událost klávesnice</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Událost myši</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Prodleva</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Zadejte prosím klávesu</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Zadejte prosím hodnotu prodlevy</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Stisk klávesy</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Po dokončení záznamu skupiny maker přejděte do „XXXXX-&gt;XXXXX“ a dokončete přiřazení.</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>VELKAN V2.0</source>
        <translation>VELKAN V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DOnboardDownloader</name>
    <message>
        <source>key %1</source>
        <translation>klávesa %1</translation>
    </message>
    <message>
        <source>Snap Tap pair %1</source>
        <translation>dvojice Snap Tap %1</translation>
    </message>
    <message>
        <source>Snap Tap pairs %1 to %2</source>
        <translation>dvojice Snap Tap %1 až %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>a list of items, then how many more there are</comment>
        <translation>
            <numerusform>%1 a %n další položka</numerusform>
            <numerusform>%1 a %n další položky</numerusform>
            <numerusform>%1 a %n dalších položek</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written to the keyboard: %1. Everything else was written.</source>
        <translation>Nezapsáno do klávesnice: %1. Vše ostatní bylo zapsáno.</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</source>
        <translation>QLabel#label,QLabel#label_2,QLabel#label_5,QLabel#label_6{color:rgb(158,158,158);font: 75 12pt "微软雅黑";}
QLabel#label_3,QLabel#label_4{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(255,143,31);font: 75 11pt "微软雅黑";border:3px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:3px solid rgb(255,143,31);}
QFrame#frame_Left,QFrame#frame_Center,QFrame#frame_GamePad{border:3px solid rgb(46,47,80);border-radius:8px;}
QLineEdit{color:rgb(175,175,175);font: 75 10pt "微软雅黑";background-color:rgb(26,27,49);border:1px solid rgb(175,175,175);border-radius:4px;}
QLineEdit:hover,QLineEdit:pressed{border:1px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zapnutý zámek Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Zakázat klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Zakázat SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Zakázat ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Zakázat ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uspání osvětlení:</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uspání klávesnice:</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat režim spánku</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</source>
        <translation>QRadioButton,QRadioButton:unchecked{color:rgb(175,175,175);font: 75 10pt "微软雅黑";min-height:18px;}
QRadioButton:checked{color:rgb(255,143,31);}
QRadioButton::indicator:checked{background:rgb(255,143,31);border-radius:6px;border:2px solid rgb(240,240,255);}</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>Režim gamepadu:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>DSeniorKeysBindingPage</source>
        <translation>DSeniorKeysBindingPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</source>
        <translation>QComboBox{
	background-color: rgb(26, 27, 49);
	border: 1px solid rgb(209, 209, 209);
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	border-radius: 4px;
	padding-left: 5px;
}
QComboBox:hover{
	border: 1px solid rgb(255, 143, 31);
}
QComboBox QAbstractItemView::item{
	height: 40px;
}
QComboBox::down-arrow{
	width: 14px;
	height: 14px;
	image: url(:/images/publicIco/comboxDef.png);
}
QComboBox::down-arrow:on{
	image: url(:/images/publicIco/comboxSel.png);
}
QComboBox::drop-down{
	width: 20px;
	right: 3px;
	border: none;
	background: transparent;
	subcontrol-position: top right;
}
</translation>
    </message>
    <message>
        <source>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</source>
        <translation>QPushButton{
	color: rgb(255, 143, 31);
	font: 75 11pt "微软雅黑";
	border: 3px solid rgb(52, 52, 86);
	border-radius: 8px;
}
QPushButton:hover{
	border: 3px solid rgb(255, 143, 31);
}
QPushButton:pressed{
	border: 3px solid rgb(255, 143, 31);
}
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při klepnutí.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klepnutí</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Doba podržení</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000MS</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stisknutím této klávesy zapnete nebo vypnete nepřetržité spouštění.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Po dokončení konfigurace pokročilých kláves přejděte do „XXXXX-&gt;XXXXX“ a dokončete přiřazení.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>DSeniorKeysRecordExplainDia</source>
        <translation>DSeniorKeysRecordExplainDia</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Je-li vybrána možnost „Jedna klávesa“, stačí kliknout na požadovanou klávesu a konfigurace je hotová; 
Je-li vybrána možnost „Kombinace kláves“, je třeba vybrat alespoň jednu modifikační klávesu a jednu další klávesu, např. L_Shift+A nebo L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spustit aplikaci při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření skrýt do systémové lišty</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kontrola aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Velkan Shop Link</source>
        <translation>Obchod Velkan</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Velkan</source>
        <translation>Velkan</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Velkan Peripherals Co., Ltd.</source>
        <translation>Velkan Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>https://www.velkan.example</source>
        <translation>https://www.velkan.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrý</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Růžový</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;span style="font-family:%3; font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration: underline; color:%2;"&gt;%1&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>DSideLightCustomEventPage</source>
        <translation>DSideLightCustomEventPage</translation>
    </message>
    <message>
        <source>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</source>
        <translation>QLabel{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
}
QRadioButton{
	color: rgb(175, 175, 175);
	font: 75 10pt "微软雅黑";
	min-height: 18px;
}
QRadioButton:checked{
	color: rgb(255, 143, 31);
}
QRadioButton::indicator:checked{
	background-color: rgb(255, 143, 31);
	border-radius: 6px;
	border: 2px solid rgb(240, 240, 255);
}
</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní osvětlení</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Celkové osvětlení</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktivní osvětlení</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Všechna světla</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jas +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jas -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Rychlost +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Rychlost -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Přepnout na plné barvy</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Změnit barvu popředí</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Změnit barvu pozadí</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Vypnout boční osvětlení</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Zastavit boční osvětlení</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>DSnapTapEventListItem</source>
        <translation>DSnapTapEventListItem</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>DSnapTapPage</source>
        <translation>DSnapTapPage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Select 2 keys from your keboard or the preview below to assign Snap Tap.
Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Vyberte 2 klávesy na klávesnici nebo v náhledu níže a přiřaďte jim Snap Tap.
Snap Tap sleduje 2 vybrané klávesy a aktivuje je podle zvoleného nastavení.</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>Snap Tap is empty</source>
        <translation>Seznam Snap Tap je prázdný</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Všechny klávesy aktuální klávesnice</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>Po dokončení konfigurace pokročilých kláves přejděte do „XXXXX-&gt;XXXXX“ a dokončete přiřazení.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Uložit do zařízení</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korejština/angličtina</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>DStrokeConfigView</source>
        <translation>DStrokeConfigView</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Body aktivace pro akce DKS</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</source>
        <translation>QFrame#frame_AAA{border:3px solid rgb(52,52,86);border-radius:8px;}
QLabel#label,QLabel#label_2,QLabel#label_3,QLabel#label_4,QLabel#label_5,QLabel#label_QuickExplain,QLabel#label_SecondExplain,QLabel#label_6,QLabel#label_7{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QLabel#label_AntiShake,QLabel#label_Rate,QLabel#label_Journey3,QLabel#label_PressJourneySecond4,QLabel#label_ReleaseJourneySecond5{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox,QCheckBox:unchecked{color:rgb(158,158,158);font: 75 10pt "微软雅黑";}
QCheckBox:checked{color:rgb(255,143,31);font: 75 10pt "微软雅黑";}
QCheckBox::indicator{width:13px;height:13px;}
QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}
QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}
QPushButton{color:rgb(205,205,205);font: 75 11pt "微软雅黑";border:2px solid rgb(52,52,86);border-radius:8px;}
QPushButton:hover{border:2px solid rgb(255,143,31);}
QPushButton:pressed{color:rgb(255,143,31);border:2px solid rgb(255,143,31);}</translation>
    </message>
    <message>
        <source>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</source>
        <translation>QWidget#widget_TriggerKeyBg{border-image: url(:/images/triggerBg.png);}</translation>
    </message>
    <message>
        <source>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</source>
        <translation>QToolButton{border:0px solid rgb(185,185,185);border-radius:6px;}
QToolButton:hover{}</translation>
    </message>
    <message>
        <source>border-image: url(:/images/publicIco/question.png);</source>
        <translation>border-image: url(:/images/publicIco/question.png);</translation>
    </message>
    <message>
        <source>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</source>
        <translation>QFrame#frame_0001{border:0px solid rgb(0,255,255);border-radius:0px;}</translation>
    </message>
    <message>
        <source>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</source>
        <translation>QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}
QScrollBar::handle:vertical{background:rgb(75,75,111);min-height:20px;border-radius:2px;}
QScrollBar::handle:vertical:hover{background:rgb(255,143,31);}
QScrollBar::add-line:vertical{height:0px;subcontrol-position:bottom;subcontrol-origin:margin;}
QScrollBar::sub-line:vertical{height:0px;subcontrol-position:top;subcontrol-origin:margin;}
QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(52,52,86);border-radius:2px;}</translation>
    </message>
    <message>
        <source>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</source>
        <translation>QWidget#scrollAreaWidgetContents{background-color: rgb(26, 27, 49);}</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Upravte si dráhu aktivace a dráhu resetu podle toho, jak chcete klávesu stisknout nebo uvolnit.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Sekundární citlivost</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pro Rapid Trigger můžete samostatně nastavit dráhu stisku (aktivace) a uvolnění (resetu).</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</source>
        <translation>QSlider::groove:horizontal{height:6px;left:0px;right:0px;border:0px;border-radius:3px;background:rgba(255,196,123,1);}
QSlider::handle:horizontal{width:16px;height:16px;margin-top:-5px;margin-left:0px;margin-bottom:-5px;margin-right:0px;border-image:url(:/images/DKS/slider.png);}
QSlider::sub-page:horizontal{border-radius:3px;background:rgba(255,143,31,1);}</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>Stisk/uvolnění</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Potlačení zákmitů kláves</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Sledování intenzity</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frekvence dotazování</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Přejít do režimu kalibrace</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Spustit kalibraci</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrace všech kláves</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibrace kláves</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Citlivost resetu</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Byla nalezena nová verze aplikace. Chcete ji aktualizovat?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Průběh stahování:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>DUpdateFirmwareDia</source>
        <translation>DUpdateFirmwareDia</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</source>
        <translation>QPushButton{border-image: url(:/images/mainpage/closeWindowDef.png);}QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}QPushButton:pressed{border-image: url(:/images/mainpage/closeWindowSel.png);}</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtuální klávesnice</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Došlo ke konfliktu, software nemůže pokračovat!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Hlasitost +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Hlasitost -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Přehrát/pozastavit</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Další skladba</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Předchozí skladba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Prohlížeč</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Jas obrazovky+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Jas obrazovky-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Levé tlačítko myši</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Prostřední tlačítko myši</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Pravé tlačítko myši</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Tlačítko Sniper</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zavřít okno</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Přepnout okna</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Zobrazit plochu</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Zamknout počítač</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Zamknout klávesnici</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Zamknout/odemknout Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Zamknout Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Odemknout Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Vrstva FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Vrstva FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Zjistit stav baterie</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Přepnout na 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Přepnout na USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Celkové osvětlení</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Interaktivní osvětlení</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Všechna světla</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statický</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Jas +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Jas -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Rychlost +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Rychlost -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Směr +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Směr -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Cyklovat směr</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Přepnout na plné barvy</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Změnit barvu popředí</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Změnit barvu pozadí</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Vlastní 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Vlastní 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Vypnout vše</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Vypnout podsvícení</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Zastavit podsvícení</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Záznam osvětlení</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Vypnout boční osvětlení</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Zastavit boční osvětlení</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Osa X vlevo</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Osa X vpravo</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Osa Y nahoru</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Osa Y dolů</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Osa Z dopředu</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Osa Z dozadu</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Rotace Z dopředu</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Rotace Z dozadu</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Rotace X vlevo</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Rotace X vpravo</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Rotace Y nahoru</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Rotace Y dolů</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Plyn</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Výškovka</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Akcelerátor</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Směrovka</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Tlačítko spouště</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tlačítko %1</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Šipka nahoru</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Šipka dolů</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Šipka vlevo</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Šipka vpravo</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Levý joystick nahoru</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Levý joystick dolů</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Levý joystick vlevo</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Levý joystick vpravo</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Pravý joystick nahoru</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Pravý joystick dolů</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Pravý joystick vlevo</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Pravý joystick vpravo</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Levá spoušť</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Pravá spoušť</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Tlačítko A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Tlačítko B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Tlačítko X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Tlačítko Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Tlačítko Menu</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Stisk levého joysticku</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Stisk pravého joysticku</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Levý bumper</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Pravý bumper</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Přemapovat klávesu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Kombinace kláves</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Zakázat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Přepnout profil</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Spustit aplikaci</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Konfigurace kláves</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Pokročilé klávesy</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Podsvícení klávesnice</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Ambientní osvětlení</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Operace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Operace se nezdařila</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Nejprve vyberte klávesu</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Nejprve přepněte do režimu kalibrace kláves</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Kalibrace klávesy proběhla úspěšně</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Probíhá kalibrace klávesy</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Kalibrace klávesy se nezdařila</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Seznam zařízení</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Stiskněte prosím všechny klávesy</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Probíhá kalibrace všech kláves ...</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Gamepad – vypnuto</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Gamepad – Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Gamepad – klasický</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Přizpůsobení kláves</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Nastavení aktivace</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Nastavení osvětlení</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>QMRX</source>
        <translation>QMRX</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Probíhá kalibrace kláves, chvíli prosím počkejte</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Zařízení bylo zapnuto</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Zařízení je offline</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Zařízení se nepodařilo otevřít, zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Byl dosažen maximální počet profilů</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Vytvoření se nezdařilo, uzel indexu již existuje, zkontrolujte to prosím</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Profil byl vytvořen</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Musí zůstat alespoň jeden profil</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Profil byl smazán</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Název profilu nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Informace o profilu byly upraveny</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Složka pro uložení</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Nejprve vyberte složku pro uložení</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Tento uzel indexu neexistuje</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Profil byl exportován</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Export profilu se nezdařil</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Otevřít soubor profilu</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Soubory profilů (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Nejprve vyberte soubor k importu</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Profil byl importován</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Import profilu se nezdařil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Chcete obnovit aktuální profil?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Doba do uspání osvětlení nesmí být delší než doba do uspání klávesnice</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Doba do uspání klávesnice je příliš krátká</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Doba do uspání byla nastavena</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Nastavení doby do uspání se nezdařilo</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Upozornění: zařízení se restartuje!</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Konfigurace byla úspěšně nahrána</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Nahrání konfigurace se nezdařilo, zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Minimalizovat(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Maximalizovat(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Obnovit(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Ukončit(&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obrázek pozadí</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Spustit aplikaci při startu systému (minimalizovaně)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Při zavření skrýt do systémové lišty</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Kontrola aktualizací firmwaru</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Nebylo nalezeno žádné zařízení k aktualizaci</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Nebyla nalezena žádná nová verze softwaru</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Chyba sítě, zkontrolujte prosím připojení</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Konfigurace byla nastavena</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Nastavení konfigurace se nezdařilo</translation>
    </message>
    <message>
        <source>Successfully saved QMRX configuration</source>
        <translation>Konfigurace QMRX byla úspěšně uložena</translation>
    </message>
    <message>
        <source>Failed to save QMRX configuration, please try again</source>
        <translation>Konfiguraci QMRX se nepodařilo uložit, zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Informace o firmwaru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Levý klik</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Prostřední klik</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Pravý klik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Záznam makra</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Skupina maker</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Nastavení prodlevy</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Zaznamenávat prodlevy</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Bez prodlevy</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Výchozí prodleva</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Seznam událostí</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Záznam je prázdný</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Vložit událost</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Vložit událost za</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Vložit událost před</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Událost klávesnice</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Událost myši</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Prodleva</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Stisk klávesy</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Zadejte prosím klávesu</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>Po dokončení záznamu skupiny maker přejděte do</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>a dokončete přiřazení.</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Soubory maker (*.xml)</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>Uložení makra se nezdařilo</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Zastavit nahrávání makra</translation>
    </message>
    <message>
        <source>Recording is not available</source>
        <translation>Nahrávání není k dispozici</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Spustit nahrávání makra</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Byl dosažen maximální počet zaznamenaných událostí</translation>
    </message>
    <message>
        <source>The macro file cannot be read</source>
        <translation>Soubor makra nelze načíst</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Makro bylo přidáno</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Makro bylo smazáno</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Název makra nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Makro bylo přejmenováno</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Nejprve vyberte makro</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Záznam makra byl vymazán</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Nejprve vyberte konkrétní pozici</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Vložení proběhlo úspěšně</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Úprava proběhla úspěšně</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Export makra se nezdařil</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Makro bylo exportováno</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Otevřít soubor makra</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Import makra se nezdařil</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Makro bylo importováno</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Přemapovat na klávesu?</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Zadat klávesu?</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>Přiřadit profil</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Tlačítko myši</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Tlačítko 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Tlačítko 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Tlačítko 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Tlačítko 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Tlačítko 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Tlačítko 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Tlačítko 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Tlačítko 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Tlačítko 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Tlačítko 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Tlačítko 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Tlačítko 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Vyberte cestu k aplikaci</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Vyberte aplikaci</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Zadejte text ...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Způsob přehrávání</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Přehrát vícekrát</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Zapnout/vypnout nepřetržité přehrávání</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Přehrávat, dokud je přiřazená klávesa stisknutá</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Počet přehrání</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Počet přehrání 1, 2, 3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Přiřadit makro</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>Lehký stisk</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Silný stisk</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Probíhá kalibrace kláves ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Stiskněte prosím klávesy</translation>
    </message>
    <message>
        <source>Settings cannot be saved: the folder %1 is not writable</source>
        <translation>Nastavení nelze uložit: do složky %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Dýchání</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vlna</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Třpyt</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Had</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Automatické vlnění</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Pruhy</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polární záře</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Vlnění</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktivní</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kříž</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Ohňostroj</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Reakce na rychlost</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Hudební rytmus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Kolize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jas:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Plné barvy</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Barva popředí</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Vlastní osvětlení</translation>
    </message>
    <message>
        <source>The light settings could not be saved</source>
        <translation>Nastavení osvětlení se nepodařilo uložit</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>Zařízení nemá ambientní osvětlení</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Klávesnice/ambientní</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Název vlastního osvětlení nesmí být prázdný</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Vlastní osvětlení bylo přejmenováno</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Přejmenování vlastního osvětlení se nezdařilo</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Vlastní osvětlení se nepodařilo uložit</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Nejprve přejděte do režimu kalibrace kláves;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Vyberte klávesu;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Klikněte na „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Stiskněte vybranou klávesu;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Zobrazí se výsledky kalibrace klávesy;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Když je zapnuto, Rapid Trigger se ukončí až po úplném uvolnění klávesy.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Když je vypnuto, Rapid Trigger se ukončí, jakmile klávesa při uvolnění projde bodem aktivace.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Nastavte, jak dlouho musí být klávesa stisknutá, aby se aktivovala.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>Když je zapnutá kalibrace všech kláves, dokončete kalibraci stisknutím všech kláves.</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Klikněte na tlačítko „Spustit kalibraci“;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Stiskněte klávesy, které chcete kalibrovat (až na doraz);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Počkejte, až se příslušná klávesa označí – kalibrace klávesy je dokončena;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Klikněte na tlačítko „Ukončit kalibraci“.</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Když je zapnutý zámek Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Zakázat klávesu Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Zakázat SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Zakázat ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Zakázat ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Uspání osvětlení:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Uspání klávesnice:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Zakázat režim spánku</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Vlastnosti klávesnice</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Obnovit aktuální profil</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Sledování dráhy</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Citlivost stisku a uvolnění</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Citlivost resetu</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Potlačení zákmitů kláves</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Frekvence dotazování</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Režim kalibrace kláves</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Spustit kalibraci</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Stisk</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spoušť</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Uvolnění</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Upravte si dráhu aktivace a dráhu resetu podle toho, jak chcete klávesu stisknout nebo uvolnit.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Pro Rapid Trigger můžete samostatně nastavit dráhu stisku (aktivace) a uvolnění (resetu).</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Kalibrace všech kláves</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Kalibrace kláves</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Ukončit kalibraci</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Podržení</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klepnutí</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Doba podržení</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Žádné pokročilé klávesy</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>Klávesa má dvě funkce: jednu při podržení a druhou při klepnutí.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Stisknutím této klávesy zapnete nebo vypnete nepřetržité spouštění.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>Po dokončení konfigurace pokročilých kláves přejděte do</translation>
    </message>
    <message>
        <source>Failed to read senior keys</source>
        <translation>Pokročilé klávesy se nepodařilo načíst</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Byl dosažen maximální počet pokročilých kláves</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Vytvoření pokročilé klávesy se nezdařilo</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Pokročilá klávesa byla vytvořena</translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Smazání pokročilé klávesy se nezdařilo</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Pokročilá klávesa byla smazána</translation>
    </message>
    <message>
        <source>Save senior keys failed</source>
        <translation>Uložení pokročilých kláves se nezdařilo</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Je-li vybrána možnost „Jedna klávesa“, stačí kliknout na požadovanou klávesu a konfigurace je hotová;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Je-li vybrána možnost „Kombinace kláves“, je třeba vybrat alespoň jednu modifikační klávesu a jednu další klávesu, např. L_Shift+A nebo L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Klávesa může mít až čtyři funkce: podle čtyř různých hloubek stisku lze přiřadit 1 až 4 funkce.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Při současné aktivaci KEY1 a KEY2 se zruší ta klávesa, která se aktivovala jako první.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Při současné aktivaci KEY1 a KEY2 se KEY2 zruší, pokud se aktivovala jako první. Jinak se KEY1 i KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Při současné aktivaci KEY1 a KEY2 se KEY1 zruší, pokud se aktivovala jako první. Jinak se KEY1 i KEY2 aktivují normálně.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Při současné aktivaci KEY1 a KEY2 se aktivace obou kláves zruší.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Pro nastavení Snap Tap vyberte 2 klávesy v náhledu vpravo.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap sleduje 2 vybrané klávesy a aktivuje je podle zvoleného nastavení.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Všechny klávesy aktuální klávesnice</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>Po dokončení konfigurace Snap Tap přejděte do</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Seznam Snap Tap je prázdný</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Uložit do zařízení</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Failed to read snap tap configuration</source>
        <translation>Konfiguraci Snap Tap se nepodařilo načíst</translation>
    </message>
    <message>
        <source>Modify snap tap failed</source>
        <translation>Úprava Snap Tap se nezdařila</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Byl dosažen maximální počet párů Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Vytvoření Snap Tap se nezdařilo</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap byl vytvořen</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Smazání Snap Tap se nezdařilo</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap byl smazán</translation>
    </message>
    <message>
        <source>Failed to switch QMRX function, please try again</source>
        <translation>Funkci QMRX se nepodařilo přepnout, zkuste to prosím znovu</translation>
    </message>
    <message>
        <source>Open QMRX function</source>
        <translation>Zapnout funkci QMRX</translation>
    </message>
    <message>
        <source>Close QMRX function</source>
        <translation>Vypnout funkci QMRX</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Body aktivace pro akce DKS</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Byla nalezena nová verze aplikace. Chcete ji aktualizovat?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Průběh stahování:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Pokud tuto verzi přeskočíte, už vám k ní nebudou nabízeny aktualizace</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Nepodařilo se připojit k serveru</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Novou verzi aplikace se nepodařilo stáhnout</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Nová verze byla stažena. Chcete ji nyní nainstalovat?</translation>
    </message>
    <message>
        <source>Failed to start the upgrade program</source>
        <translation>Aktualizační program se nepodařilo spustit</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Během aktualizace firmwaru zařízení neodpojujte!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Aktualizace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace se nezdařila</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Název produktu:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Průběh aktualizace:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nová verze:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>No keyboard settings tool was found (looked for %1)</source>
        <translation>Nebyl nalezen žádný nástroj pro nastavení klávesnice (hledáno: %1)</translation>
    </message>
    <message>
        <source>The keyboard settings tool %1 could not be started</source>
        <translation>Nástroj pro nastavení klávesnice %1 nelze spustit</translation>
    </message>
    <message>
        <source>No sound server was found: the music keys stay dark</source>
        <translation>Nebyl nalezen žádný zvukový server: hudební klávesy zůstanou zhasnuté</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Čínština</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Korejština/angličtina</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>UpdateFirmwareInfoItem</source>
        <translation>UpdateFirmwareInfoItem</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Název produktu:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuální verze:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Výchozí název</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Průběh aktualizace:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Nová verze:</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončeno</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>Nelze přemapovat</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
</TS>
