<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>Обычные клавиши</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>Специальные клавиши</translation>
    </message>
</context>
<context>
    <name>DAppllication</name>
    <message>
        <source>Another copy of the program is running but does not answer on its socket
%1
Close that copy (or end its process), then start the program again.</source>
        <translation>Другая копия программы запущена, но не отвечает на своём сокете
%1
Закройте эту копию (или завершите её процесс), затем запустите программу снова.</translation>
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
        <translation>99999 мс</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>关联：</source>
        <translation>Привязка:</translation>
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
        <translation>По умолчанию</translation>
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
        <translation>Тип:</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Запуск приложения</translation>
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
        <translation>Функция:</translation>
    </message>
    <message>
        <source>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</source>
        <translation>QFrame#frame_Line{border: none; border-left: 1px solid rgb(52, 52, 86);}</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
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
        <translation>Основной</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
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
        <translation>Записать</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Переключение профиля</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Функции клавиатуры</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Подсветка клавиш</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Операция выполнена</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>Не удалось применить: текст пуст</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Сначала выберите клавишу</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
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
        <translation>Пользовательская подсветка</translation>
    </message>
</context>
<context>
    <name>DDataManager</name>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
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
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Настройка клавиш</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>www.velkan.example</source>
        <translation>www.velkan.example</translation>
    </message>
    <message>
        <source>测试按键</source>
        <translation>Проверка клавиш</translation>
    </message>
    <message>
        <source>切换主模式</source>
        <translation>Сменить основной режим</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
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
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>电量显示</source>
        <translation>Уровень заряда</translation>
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
        <translation>VKS32-04KBVELKAN,VK61SRV main board</translation>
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
        <translation>Сведения о прошивке</translation>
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
        <translation>Справка</translation>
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
        <translation>Функции клавиатуры</translation>
    </message>
    <message>
        <source>Switch loop</source>
        <translation>Переключение по кругу</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Заблокировать Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Разблокировать Win</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Заблокировать клавиатуру</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Проверка заряда</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Переключение на USB</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>Переключение на 2.4G</translation>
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
        <translation>Подсветка клавиш</translation>
    </message>
    <message>
        <source>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</source>
        <translation>QScrollArea{ background-color: rgb(26, 27, 49); }
QWidget#scrollAreaWidgetContents{ background-color: rgb(26, 27, 49); }</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Направление +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Направление -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Направление по кругу</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Включить многоцветный режим</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Сменить основной цвет</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Сменить фоновый цвет</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Выключить всё</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Выключить подсветку клавиш</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Остановить подсветку клавиш</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запись подсветки</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Пользовательский 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Пользовательский 2</translation>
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
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авторябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция на нажатие</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Фейерверк</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Отклик на скорость</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>Своя подсветка</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>Режим подсветки</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Многоцветный</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Основной цвет</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Фоновый цвет</translation>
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
        <translation>Пользовательская подсветка</translation>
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
        <translation>Вход</translation>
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
        <translation>Macro01</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Привязка</translation>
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
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Группа макросов</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Настройка задержки</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записанная задержка</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Задержка по умолчанию</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <source>0 MS</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Вставить событие</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставить событие после</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставить событие перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Событие клавиатуры</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Событие мыши</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Щелчок средней кнопкой</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>Введите значение задержки</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Нажатие клавиши</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>После записи группы макросов перейдите в «XXXXX-&gt;XXXXX» и завершите привязку.</translation>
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
        <translation>клавиша %1</translation>
    </message>
    <message>
        <source>Snap Tap pair %1</source>
        <translation>пара Snap Tap %1</translation>
    </message>
    <message>
        <source>Snap Tap pairs %1 to %2</source>
        <translation>пары Snap Tap с %1 по %2</translation>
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
            <numerusform>%1 и ещё %n элемент</numerusform>
            <numerusform>%1 и ещё %n элемента</numerusform>
            <numerusform>%1 и ещё %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written to the keyboard: %1. Everything else was written.</source>
        <translation>Не записано в клавиатуру: %1. Всё остальное записано.</translation>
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
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Отключить клавишу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Отключить SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Отключить ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Отключить ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Сон подсветки через:</translation>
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
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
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
        <translation>мин</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Применить</translation>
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
        <translation>Режим геймпада:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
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
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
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
        <translation>Расширенные клавиши</translation>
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
        <translation>ОК</translation>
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
        <translation>Расширенные клавиши</translation>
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
        <translation>Создать</translation>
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
        <translation>1.0 мм</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0 мм</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0 мм</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0 мм</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>У клавиши две функции: одна срабатывает при удержании, другая — при нажатии.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Время удержания</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 мс</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Нажатие клавиши включает и выключает непрерывное срабатывание.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Нет расширенных клавиш</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>После настройки расширенной клавиши перейдите в «XXXXX-&gt;XXXXX» и завершите привязку.</translation>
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
        <translation>Если выбрано «Одна клавиша», просто нажмите нужную клавишу, чтобы завершить настройку; 
Если выбрано «Комбинация клавиш», выберите хотя бы одну клавишу-модификатор и ещё одну клавишу, например L_Shift+A или L_Shift+L_Ctrl+A;</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать приложение при старте системы (в свёрнутом виде)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверить прошивку</translation>
    </message>
    <message>
        <source>Velkan Shop Link</source>
        <translation>Магазин Velkan</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Velkan</source>
        <translation>Velkan</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>Приложение</translation>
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
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>https://www.velkan.example</source>
        <translation>https://www.velkan.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синяя</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовая</translation>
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
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Включить многоцветный режим</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Сменить основной цвет</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Сменить фоновый цвет</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Выключить боковую подсветку</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Остановить боковую подсветку</translation>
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
        <translation>Создать</translation>
    </message>
    <message>
        <source>Select 2 keys from your keboard or the preview below to assign Snap Tap.
Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Выберите 2 клавиши на клавиатуре или на схеме ниже, чтобы назначить Snap Tap.
Snap Tap отслеживает 2 выбранные клавиши и активирует их согласно вашим настройкам.</translation>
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
        <translation>Нет расширенных клавиш</translation>
    </message>
    <message>
        <source>Snap Tap is empty</source>
        <translation>Нет пар Snap Tap</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Все клавиши текущей клавиатуры</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>После настройки расширенной клавиши перейдите в «XXXXX-&gt;XXXXX» и завершите привязку.</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Сохранить в устройство</translation>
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
        <translation>Корейский/английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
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
        <translation>Точки срабатывания действий DKS</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0 мм</translation>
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
        <translation>Настройте ход срабатывания и ход сброса под свою манеру нажимать и отпускать клавиши.</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>Вторичная чувствительность</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Ход для нажатия (срабатывания) и отпускания (сброса) в режиме Rapid Trigger можно задать отдельно.</translation>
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
        <translation>Нажатие/отпускание</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1 мм</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Подавление дребезга</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>Отслеживание силы нажатия</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>Войти в режим калибровки</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калибровка клавиш</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Чувствительность сброса</translation>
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
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Найдена новая версия приложения. Обновить?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Загружено:</translation>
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
        <translation>Загрузка...</translation>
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
        <translation>Обновление прошивки</translation>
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
        <translation>Виртуальная клавиатура</translation>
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
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>Конфликт, программа не может работать!</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Громкость +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Громкость -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Следующий трек</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>Предыдущий трек</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Проигрыватель</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>Яркость экрана+</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>Яркость экрана-</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>Левая кнопка мыши</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>Средняя кнопка мыши</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>Правая кнопка мыши</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>Снайперская кнопка</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>Переключение окон</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>Показать рабочий стол</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>Заблокировать компьютер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>Заблокировать клавиатуру</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Блокировка/разблокировка Win</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Заблокировать Win</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Разблокировать Win</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>Слой FN</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>Слой FN1</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>Проверка заряда</translation>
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
        <translation>Переключение на 2.4G</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>Переключение на USB</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>Общая подсветка</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>Интерактивная подсветка</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>Вся подсветка</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>Яркость +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>Яркость -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>Скорость +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>Скорость -</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>Направление +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>Направление -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>Направление по кругу</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>Включить многоцветный режим</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>Сменить основной цвет</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>Сменить фоновый цвет</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>Пользовательский 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>Пользовательский 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Выключить всё</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>Выключить подсветку клавиш</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>Остановить подсветку клавиш</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>Запись подсветки</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>Выключить боковую подсветку</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>Остановить боковую подсветку</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>Ось X влево</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>Ось X вправо</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Ось Y вверх</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Ось Y вниз</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Ось Z вперёд</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Ось Z назад</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Вращение Z вперёд</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Вращение Z назад</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>Вращение X влево</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>Вращение X вправо</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Вращение Y вверх</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Вращение Y вниз</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>Дроссель</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Руль высоты</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>Педаль газа</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Руль направления</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>Кнопка триггера</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>Стрелка вниз</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>Левый стик вверх</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>Левый стик вниз</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>Левый стик влево</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>Левый стик вправо</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>Правый стик вверх</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>Правый стик вниз</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>Правый стик влево</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>Правый стик вправо</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Левый триггер</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Правый триггер</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>Кнопка A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>Кнопка B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>Кнопка X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>Кнопка Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>Кнопка меню</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>Нажатие левого стика</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>Нажатие правого стика</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>Левый бампер</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>Правый бампер</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>Переназначение</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>Переключение профиля</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>Запуск приложения</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>Функции клавиатуры</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>Расширенные клавиши</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>Подсветка клавиш</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>Боковая подсветка</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>Операция выполнена</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>Не удалось выполнить операцию</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>Сначала выберите клавишу</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>Сначала перейдите в режим калибровки клавиш</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>Калибровка клавиш завершена</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>Идёт калибровка клавиш</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>Не удалось откалибровать клавиши</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Список устройств</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>Нажмите все клавиши</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>Идёт калибровка всех клавиш ...</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>Геймпад: отключён</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>Геймпад: Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>Геймпад: классический</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>Настройка клавиш</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>Срабатывание</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>QMRX</source>
        <translation>QMRX</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>Идёт калибровка клавиш, подождите</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>Устройство включено</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>Устройство не в сети</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>Не удалось открыть устройство, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>Достигнуто максимальное число профилей</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>Не удалось создать: такой элемент уже существует, проверьте</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>Профиль создан</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>Должен остаться хотя бы один профиль</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>Профиль удалён</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>Сведения о профиле изменены</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>Сначала выберите папку для сохранения</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>Этот элемент не существует</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>Профиль экспортирован</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>Не удалось экспортировать профиль</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>Открыть файл профиля</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>Файлы профилей (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>Сначала выберите файл для импорта</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>Профиль импортирован</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>Не удалось импортировать профиль</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>Сбросить текущий профиль?</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>Время до отключения подсветки не может быть больше времени до перехода клавиатуры в сон</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>Слишком короткое время до перехода клавиатуры в сон</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>Время перехода в сон задано</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>Не удалось задать время перехода в сон</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>Внимание: устройство перезагрузится!</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>Настройки записаны в устройство</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>Не удалось записать настройки в устройство, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Свернуть (&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>Развернуть (&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>Восстановить (&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Выход (&amp;Q)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>Запускать приложение при старте системы (в свёрнутом виде)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>Проверить прошивку</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>Нет устройств для обновления</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>Новых версий программы не найдено</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>Ошибка сети, проверьте подключение</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>Настройки применены</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>Не удалось применить настройки</translation>
    </message>
    <message>
        <source>Successfully saved QMRX configuration</source>
        <translation>Настройки QMRX сохранены</translation>
    </message>
    <message>
        <source>Failed to save QMRX configuration, please try again</source>
        <translation>Не удалось сохранить настройки QMRX, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>Сведения о прошивке</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>Щелчок средней кнопкой</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Macro Record</source>
        <translation>Запись макроса</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>Группа макросов</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>Настройка задержки</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>Записанная задержка</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>Задержка по умолчанию</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>Запись пуста</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>Вставить событие</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>Вставить событие после</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>Вставить событие перед</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>Событие клавиатуры</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>Событие мыши</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>Нажатие клавиши</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>Нажмите клавишу</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>После записи группы макросов перейдите в</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>и завершите привязку.</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>Файлы макросов (*.xml)</translation>
    </message>
    <message>
        <source>Saving the macro failed</source>
        <translation>Не удалось сохранить макрос</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>Остановить запись макроса</translation>
    </message>
    <message>
        <source>Recording is not available</source>
        <translation>Запись недоступна</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>Начать запись макроса</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>Достигнут предел числа записанных событий</translation>
    </message>
    <message>
        <source>The macro file cannot be read</source>
        <translation>Не удалось прочитать файл макроса</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>Макрос добавлен</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>Макрос удалён</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>Имя макроса не может быть пустым</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>Макрос переименован</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>Сначала выберите макрос</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>Запись макроса очищена</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>Сначала выберите позицию</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>Не удалось экспортировать макрос</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>Макрос экспортирован</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>Открыть файл макроса</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>Не удалось импортировать макрос</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>Макрос импортирован</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>Переназначить на клавишу?</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>Ввести клавишу?</translation>
    </message>
    <message>
        <source>Assign Profile</source>
        <translation>Назначить профиль</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Кнопка 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Кнопка 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Кнопка 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Кнопка 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Кнопка 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Кнопка 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Кнопка 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>Кнопка 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>Кнопка 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>Кнопка 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>Кнопка 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>Кнопка 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Select App</source>
        <translation>Выбрать приложение</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>Укажите путь к приложению</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>Выбор приложения</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>Введите текст ...</translation>
    </message>
    <message>
        <source>Play Type</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>Повторить несколько раз</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>Непрерывное воспроизведение вкл./выкл.</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>Повторять, пока клавиша нажата</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>Число повторов 1,2,3...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Назначить макрос</translation>
    </message>
    <message>
        <source>Light Press</source>
        <translation>Лёгкое нажатие</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>Сильное нажатие</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>Идёт калибровка клавиш ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>Нажмите клавиши</translation>
    </message>
    <message>
        <source>Settings cannot be saved: the folder %1 is not writable</source>
        <translation>Не удалось сохранить настройки: нет прав на запись в папку %1</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Неон</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>Мерцание</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>Авторябь</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>Полосы</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Северное сияние</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция на нажатие</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>Фейерверк</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>Отклик на скорость</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>Ритм музыки</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>Столкновение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>Многоцветный</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>Основной цвет</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>Фоновый цвет</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>Пользовательская подсветка</translation>
    </message>
    <message>
        <source>The light settings could not be saved</source>
        <translation>Не удалось сохранить настройки подсветки</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>У устройства нет боковой подсветки</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>Клавиатура/боковая подсветка</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>Имя пользовательской подсветки не может быть пустым</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>Пользовательская подсветка переименована</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>Не удалось переименовать пользовательскую подсветку</translation>
    </message>
    <message>
        <source>The custom light could not be saved</source>
        <translation>Не удалось сохранить пользовательскую подсветку</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. Войдите в режим калибровки клавиш;</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. Выберите клавишу;</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. Нажмите «Начать калибровку»;</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. Нажмите выбранную клавишу;</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. Будут показаны результаты калибровки;</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>Если включено, Rapid Trigger прекращается только при полном отпускании клавиши.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>Если выключено, Rapid Trigger прекращается, когда клавиша поднимается выше точки срабатывания.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>Задайте, сколько нужно удерживать клавишу для срабатывания.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>В режиме калибровки всех клавиш нажмите все клавиши, чтобы завершить калибровку.</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. Нажмите кнопку «Начать калибровку»;</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. Нажмите клавиши, которые нужно откалибровать (до упора);</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. Дождитесь, когда клавиша будет выделена: это значит, что её калибровка завершена;</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. Нажмите кнопку «Завершить калибровку».</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>При блокировке Win:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Отключить клавишу Windows</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>Отключить SHIFT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>Отключить ALT+TAB</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>Отключить ALT+F4</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>Сон подсветки через:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>Сон клавиатуры через:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>Запретить сон</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>Свойства клавиатуры</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>Сбросить текущий профиль</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>Отслеживание хода</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>Чувствительность нажатия и отпускания</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>Rapid Trigger</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>Чувствительность сброса</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>Подавление дребезга</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>Режим калибровки клавиш</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>Настройте ход срабатывания и ход сброса под свою манеру нажимать и отпускать клавиши.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>Ход для нажатия (срабатывания) и отпускания (сброса) в режиме Rapid Trigger можно задать отдельно.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>Калибровка всех клавиш</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>Калибровка клавиш</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>Завершить калибровку</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержание</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>Время удержания</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>Нет расширенных клавиш</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>У клавиши две функции: одна срабатывает при удержании, другая — при нажатии.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>Нажатие клавиши включает и выключает непрерывное срабатывание.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>После настройки расширенной клавиши перейдите в</translation>
    </message>
    <message>
        <source>Failed to read senior keys</source>
        <translation>Не удалось прочитать расширенные клавиши</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>Достигнуто максимальное число расширенных клавиш</translation>
    </message>
    <message>
        <source>Create senior keys failed</source>
        <translation>Не удалось создать расширенную клавишу</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>Расширенная клавиша создана</translation>
    </message>
    <message>
        <source>Delete senior keys failed</source>
        <translation>Не удалось удалить расширенную клавишу</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>Расширенная клавиша удалена</translation>
    </message>
    <message>
        <source>Save senior keys failed</source>
        <translation>Не удалось сохранить расширенные клавиши</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>Если выбрано «Одна клавиша», просто нажмите нужную клавишу, чтобы завершить настройку;</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>Если выбрано «Комбинация клавиш», выберите хотя бы одну клавишу-модификатор и ещё одну клавишу, например L_Shift+A или L_Shift+L_Ctrl+A;</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>Клавиша может выполнять до четырёх функций: от 1 до 4 действий назначаются на разную глубину нажатия.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>Если нажаты обе клавиши KEY1 и KEY2, отменяется срабатывание той, что сработала первой.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Если нажаты обе клавиши KEY1 и KEY2 и KEY2 сработала первой, её срабатывание отменяется. В остальных случаях KEY1 и KEY2 срабатывают как обычно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>Если нажаты обе клавиши KEY1 и KEY2 и KEY1 сработала первой, её срабатывание отменяется. В остальных случаях KEY1 и KEY2 срабатывают как обычно.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>Если нажаты обе клавиши KEY1 и KEY2, срабатывание обеих отменяется.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>Выберите 2 клавиши на схеме справа, чтобы задать пару Snap Tap.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap отслеживает 2 выбранные клавиши и активирует их согласно вашим настройкам.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>Все клавиши текущей клавиатуры</translation>
    </message>
    <message>
        <source>After the Snap Tap configuration is completed, please move to</source>
        <translation>После настройки Snap Tap перейдите в</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Нет пар Snap Tap</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>Сохранить в устройство</translation>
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
        <translation>Не удалось прочитать настройки Snap Tap</translation>
    </message>
    <message>
        <source>Modify snap tap failed</source>
        <translation>Не удалось изменить пару Snap Tap</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Достигнуто максимальное число пар Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap failed</source>
        <translation>Не удалось создать пару Snap Tap</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Пара Snap Tap создана</translation>
    </message>
    <message>
        <source>Delete snap tap failed</source>
        <translation>Не удалось удалить пару Snap Tap</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Пара Snap Tap удалена</translation>
    </message>
    <message>
        <source>Failed to switch QMRX function, please try again</source>
        <translation>Не удалось переключить QMRX, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>Open QMRX function</source>
        <translation>Включить QMRX</translation>
    </message>
    <message>
        <source>Close QMRX function</source>
        <translation>Выключить QMRX</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>Точки срабатывания действий DKS</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>Найдена новая версия приложения. Обновить?</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>Загружено:</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>Если пропустить эту версию, уведомлений о ней больше не будет</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>Не удалось подключиться к серверу</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>Не удалось загрузить новую версию приложения</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>Новая версия загружена. Установить сейчас?</translation>
    </message>
    <message>
        <source>Failed to start the upgrade program</source>
        <translation>Не удалось запустить программу обновления</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>Не отключайте устройство во время обновления прошивки!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Product name:</source>
        <translation>Продукт:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>No keyboard settings tool was found (looked for %1)</source>
        <translation>Программа настройки клавиатуры не найдена (искали: %1)</translation>
    </message>
    <message>
        <source>The keyboard settings tool %1 could not be started</source>
        <translation>Не удалось запустить программу настройки клавиатуры %1</translation>
    </message>
    <message>
        <source>No sound server was found: the music keys stay dark</source>
        <translation>Звуковой сервер не найден: клавиши музыки не светятся</translation>
    </message>
</context>
<context>
    <name>SoftKeyboardButCustom</name>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>Корейский/английский</translation>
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
        <translation>Продукт:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Default LikeName</source>
        <translation>Default LikeName</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Ход обновления:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Новая версия:</translation>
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
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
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
        <translation>Нельзя переназначить</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>Переименовать</translation>
    </message>
</context>
</TS>
